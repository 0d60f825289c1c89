#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "framework/callback/Channels.h"

namespace frw::callback {

class manager;

/// Hears the channels it was added to, and leaves them all when it is destroyed.
class listener {
public:
    listener() = default;
    listener(const listener&) = delete;
    listener& operator=(const listener&) = delete;
    virtual ~listener();

    /// Compare `channel` with the accessors to tell the kind. Its lists hold the values only during this call.
    virtual void onCallback(manager* channel) = 0;

private:
    friend class manager;
    std::vector<manager*> joined_;
};

/// The channel of one kind of event. A sender appends the event's values to the lists, then calls `fire`.
class manager {
public:
#define FRW_DECLARE_CHANNEL(name) static manager* name();
    FRW_CALLBACK_CHANNELS(FRW_DECLARE_CHANNEL)
#undef FRW_DECLARE_CHANNEL

    manager(const manager&) = delete;
    manager& operator=(const manager&) = delete;
    ~manager();

    /// Ignores null and a listener that is already there.
    void addListener(listener* added);
    void removeListener(listener* removed);
    /// Calls the listeners in the order they joined, then empties the value lists.
    /// One that joins meanwhile hears the next event; one that leaves meanwhile is not called.
    void fire();

    std::vector<int> ints;
    std::vector<float> floats;
    std::vector<void*> pointers;
    std::vector<std::string> texts;
    std::vector<char> bytes;
    std::vector<bool> bools;
    std::vector<mippo::Vec2> points;
    /// Zero at the start of each dispatch, for listeners that share a read position.
    int counter = 0;
    /// Changed through `addListener` and `removeListener`.
    std::vector<listener*> listeners;

private:
    manager() = default;
    bool isListening(const listener* candidate) const;
    void clearValues();
};

}  // namespace frw::callback
