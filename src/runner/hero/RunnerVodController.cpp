/*
 * Times a touch from its beginning and, when it ends soon enough, sorts the stroke into the
 * subclass's gesture methods; touchTime grows only through OnControllerUpdate, so that has to be
 * called every frame.
 */
#include "runner/hero/RunnerVodController.h"

namespace mippo {
namespace {

using Channel = frw::callback::manager;

constexpr float kLongestGestureSeconds = 1;
constexpr float kLongestTap = 8;

}  // namespace

RunnerVodController::RunnerVodController() {
    for (Channel* channel : {Channel::TouchBegan(), Channel::TouchEnd(), Channel::TouchTap(), Channel::TouchSwipeV()}) {
        channel->addListener(this);
    }
}

void RunnerVodController::onCallback(Channel* channel) {
    if (channel->floats.size() < 2) return;
    const Vec2 location{channel->floats[0], channel->floats[1]};
    if (channel == Channel::TouchBegan()) {
        touchTime = 0;
        touchStart = location;
    } else if (channel == Channel::TouchEnd() && touchTime <= kLongestGestureSeconds) {
        classify(location - touchStart);
    }
}

void RunnerVodController::classify(Vec2 stroke) {
    const float across = std::abs(stroke.x), along = std::abs(stroke.y);
    // Negative y is upwards. A stroke of {3, -40} gives OnSwipeUp and then OnFire, {-40, 3} gives
    // OnSwipeLeft alone, and {20, 20} only OnFire.
    if (along > kLongestTap && along > across) stroke.y < 0 ? OnSwipeUp() : OnSwipeDown();
    if (across > kLongestTap && across > along) {
        stroke.x < 0 ? OnSwipeLeft() : OnSwipeRight();
    } else {
        OnFire(touchStart);
    }
}

}  // namespace mippo
