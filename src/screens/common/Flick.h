#pragma once

#include <optional>

#include "engine/input/Input.h"

namespace mippo {

/// Measures a flick by the finger's last motion: from where it last set off, after a rest or a turn, to where it
/// lifts. A finger that comes to rest before it lifts makes no flick.
class Flick {
public:
    struct Motion {
        Vec2 distance;
        /// Always above 0.
        double seconds = 0;

        Vec2 velocity() const { return distance / static_cast<float>(seconds); }
    };

    /// Follows the axes given as 1: a strip that moves only across leaves out the finger's drift up and down.
    explicit Flick(Vec2 axes = {1, 1}) : axes_(axes) {}

    void begin(const Touch& touch);
    void move(const Touch& touch);
    /// The flick of a finger lifted at `touch`; none when it never moved or came to rest first.
    std::optional<Motion> end(const Touch& touch) const;
    /// The finger's last motion up to `touch`, also when it has come to rest since; none when it never moved.
    std::optional<Motion> lastMotion(const Touch& touch) const;

private:
    Vec2 along(Vec2 point) const { return {point.x * axes_.x, point.y * axes_.y}; }
    bool hasRested(double now) const;

    Vec2 axes_;
    /// Where and when the last motion began.
    Vec2 origin_;
    double originTime_ = 0;
    /// When the finger was last seen to move.
    double motionTime_ = 0;
    bool moved_ = false;
};

}  // namespace mippo
