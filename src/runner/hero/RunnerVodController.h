#pragma once

#include "framework/callback/Callback.h"

namespace mippo {

/// Turns the touches on the framework's channels into the hero's gestures.
class RunnerVodController : public frw::callback::listener {
public:
    RunnerVodController();

    /// A vertical swipe is also a tap where it began. A touch of over a second is nothing.
    void onCallback(frw::callback::manager* channel) override;

    virtual void OnDash() = 0;
    /// A tap, counted from the window's top-left corner.
    virtual void OnFire(Vec2 start) = 0;
    virtual void OnSwipeUp() = 0;
    virtual void OnSwipeDown() = 0;
    virtual void OnSwipeLeft() = 0;
    virtual void OnSwipeRight() = 0;
    virtual void OnControllerUpdate(float dt) { touchTime += dt; }

private:
    void classify(Vec2 stroke);

    float touchTime = 0;
    Vec2 touchStart;
};

}  // namespace mippo
