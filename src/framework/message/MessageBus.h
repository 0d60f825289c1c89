#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"

namespace frw::message {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

/// The values that travel with a message, a list for each type: `params << 3 << "cheese"`.
struct parameters {
    std::vector<int> ints;
    std::vector<float> floats;
    std::vector<void*> pointers;
    std::vector<const void*> constPointers;
    std::vector<bool> bools;
    std::vector<std::string> texts;
    std::vector<mippo::Vec2> points;
    std::vector<Rgb> colors3;
    std::vector<mippo::Colour> colors4;

    parameters& operator<<(int value) { return append(ints, value); }
    parameters& operator<<(float value) { return append(floats, value); }
    parameters& operator<<(void* value) { return append(pointers, value); }
    parameters& operator<<(const void* value) { return append(constPointers, value); }
    parameters& operator<<(bool value) { return append(bools, value); }
    parameters& operator<<(const std::string& value) { return append(texts, value); }
    parameters& operator<<(const char* value) { return append(texts, std::string(value ? value : "")); }
    parameters& operator<<(mippo::Vec2 value) { return append(points, value); }
    parameters& operator<<(Rgb value) { return append(colors3, value); }
    parameters& operator<<(mippo::Colour value) { return append(colors4, value); }

private:
    template <class T>
    parameters& append(std::vector<T>& list, const T& value) {
        list.push_back(value);
        return *this;
    }
};

class listener {
public:
    virtual void onMessage(unsigned id, parameters* params) = 0;

protected:
    ~listener() = default;
};

/// Carries numbered messages to listeners known by name. Messages wait until `onUpdate`.
class manager {
public:
    /// Makes a fresh bus the instance.
    static void initialize();
    static void finalize();
    /// Null outside `initialize` and `finalize`.
    static manager* getInstance();

    /// A name that is taken stays with its first listener.
    void registerListener(const std::string& name, listener* added);
    /// A listener that loses its last name also loses the messages waiting for it.
    void unRegisterListener(const std::string& name);
    /// Removes only the first of its names, in name order.
    void unRegisterListener(listener* removed);

    /// Queues a copy of `params` for whoever holds `name` now; with nobody, the message is dropped.
    void sendMessage(const std::string& name, unsigned id, const parameters* params = nullptr);
    /// Delivers in sending order, including what is sent meanwhile.
    void onUpdate(float dt);
    /// Forgets the queued messages and every name.
    void clear();

private:
    struct Message {
        listener* target;
        parameters params;
        unsigned id;
    };
    using Registry = std::map<std::string, listener*>;

    Registry::iterator firstNameOf(const listener* wanted);
    void remove(Registry::iterator entry);

    Registry listenersByName;
    std::deque<Message> queue;
    std::deque<Message> pending;
    bool dispatching = false;
};

}  // namespace frw::message
