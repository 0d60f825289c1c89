#pragma once

#include "engine/core/Ref.h"

namespace mippo {

class Node;

/// Something that the scheduler steps every frame until it ends: an action, an update or a timer.
class Task : public RefCounted {
public:
    /// Has been started and has neither finished nor been stopped.
    bool isRunning() const { return running_; }
    bool runsOn(const Node& node) const { return owner_ == &node; }
    /// Ends it where it stands. Safe at any time, also from its own callback.
    void stop();

protected:
    /// Sums of frame steps fall a hair short of round numbers; this much short counts as arrived.
    static constexpr float kTimeSlack = 1e-4f;

    /// The node it runs on; null for a free timer and once it has ended.
    Node* owner() const { return owner_; }

private:
    friend class Scheduler;

    /// Returns false when it has finished.
    virtual bool step(float dt) = 0;
    virtual void onStopped() {}

    Node* owner_ = nullptr;
    bool running_ = false;
    unsigned starts_ = 0;
};

}  // namespace mippo
