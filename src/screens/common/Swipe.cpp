/*
 * Starts a new stretch, with its own clock, whenever a step goes against the stretch so far.
 */
#include "screens/common/Swipe.h"

#include "engine/platform/Device.h"

namespace mippo {

void Swipe::begin(const Touch& touch) {
    moved_ = false;
    turnAt(touch.location.x);
}

void Swipe::move(const Touch& touch) {
    // After a turn at 100, a step from 160 to 150 gives -10 * 60, so a new stretch starts at 150.
    const bool turnedRound = (touch.location.x - touch.previous.x) * (touch.previous.x - turnX_) < 0;
    if (turnedRound) turnAt(touch.location.x);
    moved_ = true;
}

float Swipe::seconds() const { return static_cast<float>(device().monotonicSeconds() - turnTime_); }

void Swipe::turnAt(float x) {
    turnX_ = x;
    turnTime_ = device().monotonicSeconds();
}

}  // namespace mippo
