#include "framework/gesture/SimpleGestureRecognizer.h"

#include <cfloat>
#include <climits>

#include "engine/platform/Device.h"

namespace frw {
namespace {

using mippo::Ref;
using mippo::Touch;
using mippo::Vec2;

constexpr float kDoubleTapRange = 20;

template <class Gesture>
Ref<Gesture> makeGesture(int lastId, Vec2 location) {
    auto gesture = mippo::make<Gesture>();
    gesture->setID(lastId == INT_MAX ? 0 : lastId + 1);
    gesture->setLocation(location);
    return gesture;
}

/// In radians.
float clockwiseTurn(Vec2 centre, Vec2 start, Vec2 current) {
    const Vec2 now = (current - centre).normalized();
    const Vec2 before = (start - centre).normalized();
    const float angle = std::atan2(now.x * before.y - now.y * before.x, now.dot(before));
    return std::abs(angle) < FLT_EPSILON ? 0 : angle;
}

}  // namespace

bool TSimpleGestureRecognizer::init() {
    first_ = second_ = std::nullopt;
    pendingTap = nullptr;
    currentPan = nullptr;
    currentPinch = nullptr;
    currentRotation = nullptr;
    return TGestureRecognizer::init();
}

double TSimpleGestureRecognizer::getCurrentTime() { return mippo::device().wallSeconds(); }

bool TSimpleGestureRecognizer::onTouchBegan(const Touch& touch) {
    const Finger finger{.id = touch.id, .start = touch.location, .current = touch.location};
    if (!first_) {
        first_ = finger;
        firstBeganAt = getCurrentTime();
        tapCandidate = true;
        longPressTimer_.stop();
        if (getLongPressEnabled() && !second_) {
            longPressTimer_.after(getLongPressThreshold(), [this] { onLongPressActivate(); });
        }
    } else if (!second_) {
        second_ = finger;
    }
    return false;
}

void TSimpleGestureRecognizer::onTouchMoved(const Touch& touch) {
    if (is(first_, touch)) {
        moveFirstFinger(touch);
    } else if (is(second_, touch)) {
        second_->moved = true;
        second_->current = touch.location;
    }
    if (first_ && second_ && first_->moved && second_->moved) recognizeTwoFingers();
}

void TSimpleGestureRecognizer::onTouchEnded(const Touch& touch) {
    const bool isFirst = is(first_, touch);
    if (!isFirst && !is(second_, touch)) return;
    currentPinch = nullptr;
    currentRotation = nullptr;
    if (!isFirst) {
        second_.reset();
        return;
    }
    const Vec2 start = first_->start;
    first_.reset();
    currentPan = nullptr;
    longPressTimer_.stop();
    if (!second_) liftOnlyFinger(start, touch.location);
}

void TSimpleGestureRecognizer::onTouchCancelled(const Touch& touch) {
    if (is(first_, touch)) {
        first_.reset();
    } else if (is(second_, touch)) {
        second_.reset();
    }
}

bool TSimpleGestureRecognizer::is(const std::optional<Finger>& finger, const Touch& touch) {
    return finger && finger->id == touch.id;
}

bool TSimpleGestureRecognizer::mayStillTap() const {
    return (getTapEnabled() || getDoubleTapEnabled()) && tapCandidate;
}

void TSimpleGestureRecognizer::moveFirstFinger(const Touch& touch) {
    const Vec2 previous = std::exchange(first_->current, touch.location);
    first_->moved = true;

    const Vec2 step = touch.location - touch.previous;
    const Vec2 tolerance = getTapFingerMoveTolerance();
    if (mayStillTap() && (std::abs(step.x) > tolerance.x || std::abs(step.y) > tolerance.y)) tapCandidate = false;

    if (!getPanEnabled() || second_) return;
    if (!currentPan) currentPan = makeGesture<TGesturePan>(getLastPanID(), {});
    currentPan->setLocation(touch.location);
    currentPan->setTranslation(touch.location - previous);
    firePanEvent(currentPan);
}

void TSimpleGestureRecognizer::recognizeTwoFingers() {
    const float startDistance = first_->start.distanceTo(second_->start);
    const float distance = first_->current.distanceTo(second_->current);
    if (startDistance == 0 || distance == 0) return;

    const float change = std::abs(startDistance / distance - 1);
    const Vec2 centre = (first_->start + second_->start) / 2;
    if (getPinchEnabled() && change > getPinchFingersDistanceChangeTolerance()) pinch(centre, distance / startDistance);
    if (getRotationEnabled() && change < getRotationFingersDistanceChangeTolerance()) rotate(centre);
}

void TSimpleGestureRecognizer::pinch(Vec2 centre, float scale) {
    if (!currentPinch) currentPinch = makeGesture<TGesturePinch>(getLastPinchID(), centre);
    currentPinch->setScale(scale);
    firePinchEvent(currentPinch);
}

void TSimpleGestureRecognizer::rotate(Vec2 centre) {
    if (!currentRotation) currentRotation = makeGesture<TGestureRotation>(getLastRotationID(), centre);
    const float firstTurn = clockwiseTurn(currentRotation->getLocation(), first_->start, first_->current);
    const float secondTurn = clockwiseTurn(currentRotation->getLocation(), second_->start, second_->current);
    currentRotation->setRotation(mippo::toDegrees(std::abs(firstTurn) > std::abs(secondTurn) ? firstTurn : secondTurn));
    fireRotationEvent(currentRotation);
}

void TSimpleGestureRecognizer::liftOnlyFinger(Vec2 start, Vec2 end) {
    const double endedAt = getCurrentTime();
    const auto duration = static_cast<float>(endedAt - firstBeganAt);
    if (mayStillTap()) {
        if (duration < getTapThreshold()) {
            finishTap(start, endedAt);
        } else {
            pendingTap = nullptr;
        }
    } else if (getSwipeEnabled() && duration < getSwipeThreshold()) {
        const auto swipe = makeGesture<TGestureSwipe>(getLastSwipeID(), start);
        swipe->setEndLocation(end);
        swipe->setDuration(duration);
        fireSwipeEvent(swipe);
    }
}

void TSimpleGestureRecognizer::finishTap(Vec2 location, double endedAt) {
    const bool isDouble = completesDoubleTap(pendingTap, location);
    const bool holdsSingleBack = getDoubleTapEnabled() && getTapRequiresDoubleTapRecognitionToFail();
    const auto tap = makeGesture<TGestureTap>(getLastTapID(), location);
    pendingTap = getDoubleTapEnabled() && !isDouble ? tap : nullptr;
    pendingTapTime = endedAt;

    tapTimer_.stop();
    if (getTapEnabled() && !holdsSingleBack) fireTapEvent(tap);
    if (isDouble) {
        const auto doubleTap = makeGesture<TGestureTap>(getLastTapID(), location);
        doubleTap->setNumClicks(2);
        fireTapEvent(doubleTap);
    } else if (getTapEnabled() && holdsSingleBack) {
        tapTimer_.after(getDoubleTapInterval(), [this] { onTapActivate(); });
    }
}

bool TSimpleGestureRecognizer::completesDoubleTap(const TGestureTap* earlier, Vec2 location) const {
    return earlier && getDoubleTapEnabled() && firstBeganAt - pendingTapTime < getDoubleTapInterval() &&
           earlier->getLocation().distanceTo(location) < kDoubleTapRange;
}

void TSimpleGestureRecognizer::onTapActivate() {
    if (pendingTap) fireTapEvent(pendingTap);
}

void TSimpleGestureRecognizer::onLongPressActivate() {
    if (!first_ || first_->moved) return;
    const auto press = makeGesture<TGestureLongPress>(getLastLongPressID(), first_->start);
    press->setThreshold(getLongPressThreshold());
    fireLongPressEvent(press);
}

}  // namespace frw
