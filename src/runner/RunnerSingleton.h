#pragma once

#include <concepts>
#include <utility>

#include "engine/scene/Node.h"

namespace mippo {

/// Gives a shared class of the runner its one instance.
template <class T>
class RunnerSingleton {
public:
    /// Makes the instance, unless there is one.
    static void initialize() {
        if (!instance_) instance_ = make<T>();
    }
    /// Destroys the instance; a node first leaves its parent.
    static void finalize() {
        const Ref<T> last = null();
        if constexpr (std::derived_from<T, Node>) {
            if (last) last->removeFromParent();
        }
    }
    /// Null before `initialize`.
    static T* getInstance() { return instance_; }
    /// Forgets the instance, leaving it to its parent or to the caller.
    static Ref<T> null() { return std::exchange(instance_, nullptr); }

private:
    static inline Ref<T> instance_;
};

}  // namespace mippo
