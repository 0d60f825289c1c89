#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace mippo {

/// Base of everything that is shared through `Ref`. The count is for the game thread only.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() = default;

    int referenceCount() const { return references_; }

private:
    template <class T>
    friend class Ref;

    void retain() const { ++references_; }
    void release() const;

    // The first reference is the maker's, so a constructor may hand out `this` safely.
    mutable int references_ = 1;
};

/// Shares ownership of a `RefCounted` object. It converts to and from a plain pointer, which only borrows.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object_) counted()->retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object_) counted()->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(*this, other);
        return *this;
    }
    friend void swap(Ref& a, Ref& b) noexcept { std::swap(a.object_, b.object_); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    template <class U, class... Args>
    friend Ref<U> make(Args&&... args);

    const RefCounted* counted() const { return object_; }

    T* object_ = nullptr;
};

/// Constructs a shared object.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> made;
    made.object_ = new T(std::forward<Args>(args)...);
    return made;
}

}  // namespace mippo
