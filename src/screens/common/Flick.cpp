#include "screens/common/Flick.h"

#include "engine/platform/Device.h"

namespace mippo {
namespace {

/// A finger that goes longer than this without moving has come to rest.
constexpr double kLongestRest = 0.1;

}  // namespace

void Flick::begin(const Touch& touch) {
    const double now = device().monotonicSeconds();
    origin_ = along(touch.location);
    originTime_ = motionTime_ = now;
    moved_ = false;
}

void Flick::move(const Touch& touch) {
    moved_ = true;
    const Vec2 location = along(touch.location);
    const Vec2 previous = along(touch.previous);
    const Vec2 step = location - previous;
    if (step == Vec2{}) return;

    const double now = device().monotonicSeconds();
    const Vec2 sofar = previous - origin_;
    if (hasRested(now)) {
        // Nobody saw when the finger set off, so its motion is timed from the end of this first step.
        origin_ = location;
        originTime_ = now;
    } else if (step.x * sofar.x < 0 || step.y * sofar.y < 0) {
        // It turned round where it was last seen.
        origin_ = previous;
        originTime_ = motionTime_;
    }
    motionTime_ = now;
}

std::optional<Flick::Motion> Flick::end(const Touch& touch) const {
    if (hasRested(device().monotonicSeconds())) return std::nullopt;
    return lastMotion(touch);
}

std::optional<Flick::Motion> Flick::lastMotion(const Touch& touch) const {
    const double seconds = device().monotonicSeconds() - originTime_;
    if (!moved_ || seconds <= 0) return std::nullopt;
    return Motion{.distance = along(touch.location) - origin_, .seconds = seconds};
}

bool Flick::hasRested(double now) const { return now - motionTime_ > kLongestRest; }

}  // namespace mippo
