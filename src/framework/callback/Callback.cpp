/*
 * Channels and listeners record each other in `listeners` and `joined_`, so whichever is destroyed
 * first can strike itself from the other.
 */
#include "framework/callback/Callback.h"

#include <algorithm>

namespace frw::callback {

// Built on first call; the address then stays the same, so listeners can compare it.
#define FRW_DEFINE_CHANNEL(name) \
    manager* manager::name() {   \
        static manager channel;  \
        return &channel;         \
    }
FRW_CALLBACK_CHANNELS(FRW_DEFINE_CHANNEL)

listener::~listener() {
    for (manager* channel : joined_) std::erase(channel->listeners, this);
}

// At exit a channel may go before a listener that lives in a static.
manager::~manager() {
    for (listener* each : listeners) std::erase(each->joined_, this);
}

void manager::addListener(listener* added) {
    if (!added || isListening(added)) return;
    listeners.push_back(added);
    added->joined_.push_back(this);
}

void manager::removeListener(listener* removed) {
    // Null or a stranger erases nothing, so `removed` is not dereferenced.
    if (std::erase(listeners, removed) > 0) std::erase(removed->joined_, this);
}

void manager::fire() {
    counter = 0;
    // A copy, as handlers may change `listeners` during the loop.
    const auto presentAtStart = listeners;
    for (listener* each : presentAtStart) {
        // An earlier handler may have destroyed this one, so look it up before the call.
        if (isListening(each)) each->onCallback(this);
    }
    clearValues();
}

bool manager::isListening(const listener* candidate) const {
    return std::ranges::find(listeners, candidate) != listeners.end();
}

void manager::clearValues() {
    ints.clear();
    floats.clear();
    pointers.clear();
    texts.clear();
    bytes.clear();
    bools.clear();
    points.clear();
}

}  // namespace frw::callback
