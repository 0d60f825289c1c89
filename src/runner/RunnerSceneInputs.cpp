/*
 * Turns raw touches into messages on the framework's channels. Each touch is published as it is
 * and then handed to the recognizer, which calls back the `onGesture` methods when it makes out a
 * tap or swipe. Those fill the matching gesture channel and fire it. A channel's lists are
 * overwritten before each firing, so listeners must read them during the call.
 */
#include "runner/RunnerSceneInputs.h"

#include "engine/scene/Stage.h"
#include "framework/callback/Callback.h"

namespace mippo {
namespace {

using Channel = frw::callback::manager;

// The values count eighths of a turn, so `headingOf` can also return odd numbers that have no name
// here.
enum class Heading { Up = 0, Right = 2, Down = 4, Left = 6 };

/// The nearest eighth of a turn, clockwise from up; the odd ones are diagonals.
Heading headingOf(Vec2 stroke) {
    // With x as the first argument the angle is 0 for up and grows clockwise, from -180 to 180.
    const float degrees = toDegrees(std::atan2(stroke.x, stroke.y));
    // Adding 22.5 centres each eighth on its direction. A stroke to the left is -90 degrees: -67.5
    // / 45 is -1.5, the floor is -2, and adding 8 gives 6. Plain truncation would round small
    // negative angles towards up.
    return Heading{(static_cast<int>(std::floor((degrees + 22.5f) / 45)) + 8) % 8};
}

/// Touch channels count y from the top of the window.
void publishTouch(Channel* channel, Touch touch) {
    const float x = touch.location.x, y = windowSize().height - touch.location.y;
    channel->ints = {touch.id};
    channel->floats = channel == Channel::TouchBegan() ? std::vector{x, y, x, y} : std::vector{x, y};
    // This points to the function's own copy of the touch, so it holds only while `fire` runs.
    channel->pointers = {&touch};
    channel->fire();
}

void describe(Channel* channel, frw::TGesture* gesture) {
    channel->ints = {gesture->getID()};
    channel->floats = {gesture->getLocation().x, gesture->getLocation().y};
    channel->pointers = {gesture};
}

bool publishPress(Channel* channel, frw::TGesture* gesture) {
    describe(channel, gesture);
    channel->fire();
    return true;
}

void publishSwipe(Channel* channel, frw::TGestureSwipe* swipe, Vec2 stroke) {
    describe(channel, swipe);
    // `describe` has just set two floats, so the length is always the third.
    channel->floats.push_back(stroke.length());
    channel->points = {stroke.normalized()};
    channel->fire();
}

}  // namespace

void RunnerSceneInputs::initInputs() {
    setUpRecognizer();
    const auto relay = [this](Channel* channel, auto handler) {
        return [this, channel, handler](const Touch& touch) {
            publishTouch(channel, touch);
            (recognizer_.get()->*handler)(touch);
            return true;
        };
    };
    using Recognizer = frw::TSimpleGestureRecognizer;
    listenToTouches({.began = relay(Channel::TouchBegan(), &Recognizer::onTouchBegan),
                     .moved = relay(Channel::TouchMove(), &Recognizer::onTouchMoved),
                     .ended = relay(Channel::TouchEnd(), &Recognizer::onTouchEnded),
                     .cancelled = relay(Channel::TouchCancel(), &Recognizer::onTouchCancelled)});
}

void RunnerSceneInputs::setUpRecognizer() {
    // The recognizer reports to this layer, which also owns it.
    recognizer_->setGestureHandler(this);
    recognizer_->setTapEnabled(true);
    recognizer_->setDoubleTapEnabled(false);
    recognizer_->setLongPressEnabled(false);
    recognizer_->setPanEnabled(false);
    recognizer_->setPinchEnabled(false);
    recognizer_->setRotationEnabled(false);
    recognizer_->setSwipeEnabled(true);
    recognizer_->setTapRequiresDoubleTapRecognitionToFail(true);
    recognizer_->setTapThreshold(0.2f);
    recognizer_->setLongPressThreshold(1);
    recognizer_->setDoubleTapInterval(0.3f);
    recognizer_->setPinchFingersDistanceChangeTolerance(0.1f);
    recognizer_->setRotationFingersDistanceChangeTolerance(0.5f);
    recognizer_->setSwipeThreshold(0.6f);
}

bool RunnerSceneInputs::onGestureTap(frw::TGestureTap* tap) {
    // One channel is chosen by the click count: 1 goes to the tap, 2 or more to the double tap.
    return publishPress(tap->getNumClicks() < 2 ? Channel::TouchTap() : Channel::TouchDoubleTap(), tap);
}

bool RunnerSceneInputs::onGestureLongPress(frw::TGestureLongPress* press) {
    return publishPress(Channel::TouchLong(), press);
}

bool RunnerSceneInputs::onGestureSwipe(frw::TGestureSwipe* swipe) {
    const Vec2 stroke = swipe->getEndLocation() - swipe->getLocation();
    const Heading heading = headingOf(stroke);
    // A vertical swipe has a single channel, so its listeners tell up from down by the sign of the
    // point's y.
    if (heading == Heading::Up || heading == Heading::Down) {
        publishSwipe(Channel::TouchSwipeV(), swipe, stroke);
    } else if (heading == Heading::Right || heading == Heading::Left) {
        publishSwipe(Channel::TouchSwipeH(), swipe, stroke);
        // A horizontal swipe fires twice, first on the shared channel and then on that of its
        // side. A listener to both hears it twice.
        publishSwipe(heading == Heading::Right ? Channel::TouchSwipeR() : Channel::TouchSwipeL(), swipe, stroke);
    }
    return true;
}

}  // namespace mippo
