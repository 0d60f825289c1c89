/*
 * Delivers recognized gestures to the handler, if there is one, and remembers the latest id of
 * each kind. The id is stored before the handler runs, so a handler that asks for the last id gets
 * that of the gesture in hand. It is stored without a handler too, so the gesture must not be
 * null.
 */
#include "framework/gesture/GestureRecognizer.h"

namespace frw {

bool TGestureRecognizer::init() {
    settings_ = {};
    lastIds_ = {};
    // The handler is not owned, so it is only forgotten here and must be set again after `init`.
    handler_ = nullptr;
    return true;
}

bool TGestureRecognizer::fireTapEvent(TGestureTap* gesture) {
    lastIds_.tap = gesture->getID();
    return handler_ && handler_->onGestureTap(gesture);
}

bool TGestureRecognizer::fireLongPressEvent(TGestureLongPress* gesture) {
    lastIds_.longPress = gesture->getID();
    return handler_ && handler_->onGestureLongPress(gesture);
}

bool TGestureRecognizer::firePanEvent(TGesturePan* gesture) {
    lastIds_.pan = gesture->getID();
    return handler_ && handler_->onGesturePan(gesture);
}

bool TGestureRecognizer::firePinchEvent(TGesturePinch* gesture) {
    lastIds_.pinch = gesture->getID();
    return handler_ && handler_->onGesturePinch(gesture);
}

bool TGestureRecognizer::fireRotationEvent(TGestureRotation* gesture) {
    lastIds_.rotation = gesture->getID();
    return handler_ && handler_->onGestureRotation(gesture);
}

bool TGestureRecognizer::fireSwipeEvent(TGestureSwipe* gesture) {
    lastIds_.swipe = gesture->getID();
    return handler_ && handler_->onGestureSwipe(gesture);
}

}  // namespace frw
