#pragma once

#include <optional>

#include "engine/action/Task.h"

namespace mippo {

/// A change to a node over time; see `Actions.h` for the kinds. It runs on one node at a time, and can be run again.
class Action : public Task {
public:
    /// Starts from the beginning, on the node as it is now.
    virtual void begin(Node& /*target*/) {}
    /// Moves on by `dt` seconds. Once finished, returns the part of `dt` that it did not use.
    virtual std::optional<float> advance(Node& target, float dt) = 0;
    /// It was cut short after `begin`.
    virtual void abort(Node& /*target*/) {}

    /// Lets `Node::stopActions` find it.
    int tag = -1;

private:
    bool step(float dt) override;
    void onStopped() override;
};

}  // namespace mippo
