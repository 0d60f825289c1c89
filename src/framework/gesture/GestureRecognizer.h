#pragma once

#include "engine/input/Input.h"
#include "framework/gesture/Gestures.h"

namespace frw {

/// The settings of a recognizer, and its way to the handler. It listens to nothing itself: its owner passes on
/// every touch event.
class TGestureRecognizer : public mippo::RefCounted {
public:
    /// Back to how it was made: default settings, no handler, ids from 0.
    virtual bool init();

    /// Always false: whether to claim the touch is the owner's choice.
    virtual bool onTouchBegan(const mippo::Touch& touch) = 0;
    virtual void onTouchMoved(const mippo::Touch& touch) = 0;
    virtual void onTouchEnded(const mippo::Touch& touch) = 0;
    virtual void onTouchCancelled(const mippo::Touch& touch) = 0;

    TGestureHandler* getGestureHandler() const { return handler_; }
    void setGestureHandler(TGestureHandler* handler) { handler_ = handler; }

    bool getTapEnabled() const { return settings_.tap; }
    void setTapEnabled(bool on) { settings_.tap = on; }
    bool getDoubleTapEnabled() const { return settings_.doubleTap; }
    void setDoubleTapEnabled(bool on) { settings_.doubleTap = on; }
    bool getLongPressEnabled() const { return settings_.longPress; }
    void setLongPressEnabled(bool on) { settings_.longPress = on; }
    bool getPanEnabled() const { return settings_.pan; }
    void setPanEnabled(bool on) { settings_.pan = on; }
    bool getPinchEnabled() const { return settings_.pinch; }
    void setPinchEnabled(bool on) { settings_.pinch = on; }
    bool getRotationEnabled() const { return settings_.rotation; }
    void setRotationEnabled(bool on) { settings_.rotation = on; }
    bool getSwipeEnabled() const { return settings_.swipe; }
    void setSwipeEnabled(bool on) { settings_.swipe = on; }

    /// A single move step beyond this, on either axis, is no longer a tap.
    const mippo::Vec2& getTapFingerMoveTolerance() const { return settings_.tapMoveTolerance; }
    void setTapFingerMoveTolerance(const mippo::Vec2& points) { settings_.tapMoveTolerance = points; }
    /// A tap is shorter than this.
    float getTapThreshold() const { return settings_.tapThreshold; }
    void setTapThreshold(float seconds) { settings_.tapThreshold = seconds; }
    /// The second tap begins within this of the end of the first.
    float getDoubleTapInterval() const { return settings_.doubleTapInterval; }
    void setDoubleTapInterval(float seconds) { settings_.doubleTapInterval = seconds; }
    /// How long a finger rests for a long press.
    float getLongPressThreshold() const { return settings_.longPressThreshold; }
    void setLongPressThreshold(float seconds) { settings_.longPressThreshold = seconds; }
    /// Holds a tap back until it can no longer become a double tap.
    bool getTapRequiresDoubleTapRecognitionToFail() const { return settings_.tapWaitsForDoubleTap; }
    void setTapRequiresDoubleTapRecognitionToFail(bool on) { settings_.tapWaitsForDoubleTap = on; }
    /// Two fingers rotate while their distance has changed by less than this.
    float getRotationFingersDistanceChangeTolerance() const { return settings_.rotationTolerance; }
    void setRotationFingersDistanceChangeTolerance(float ratio) { settings_.rotationTolerance = ratio; }
    /// Two fingers pinch once their distance has changed by more than this.
    float getPinchFingersDistanceChangeTolerance() const { return settings_.pinchTolerance; }
    void setPinchFingersDistanceChangeTolerance(float ratio) { settings_.pinchTolerance = ratio; }
    /// A swipe is shorter than this.
    float getSwipeThreshold() const { return settings_.swipeThreshold; }
    void setSwipeThreshold(float seconds) { settings_.swipeThreshold = seconds; }

    /// Of the last gesture delivered; -1 before the first.
    int getLastTapID() const { return lastIds_.tap; }
    int getLastLongPressID() const { return lastIds_.longPress; }
    int getLastPanID() const { return lastIds_.pan; }
    int getLastPinchID() const { return lastIds_.pinch; }
    int getLastRotationID() const { return lastIds_.rotation; }
    int getLastSwipeID() const { return lastIds_.swipe; }

    /// Each notes the gesture's id and returns the handler's answer; false without a handler.
    bool fireTapEvent(TGestureTap* gesture);
    bool fireLongPressEvent(TGestureLongPress* gesture);
    bool firePanEvent(TGesturePan* gesture);
    bool firePinchEvent(TGesturePinch* gesture);
    bool fireRotationEvent(TGestureRotation* gesture);
    bool fireSwipeEvent(TGestureSwipe* gesture);

private:
    struct Settings {
        bool tap = true;
        bool doubleTap = true;
        bool longPress = true;
        bool pan = true;
        bool pinch = true;
        bool rotation = true;
        bool swipe = true;
        mippo::Vec2 tapMoveTolerance{10, 10};
        float tapThreshold = 1;
        float doubleTapInterval = 0.3f;
        float longPressThreshold = 1;
        bool tapWaitsForDoubleTap = true;
        float rotationTolerance = 0.5f;
        float pinchTolerance = 0.1f;
        float swipeThreshold = 0.3f;
    };
    struct LastIds {
        int tap = -1, longPress = -1, pan = -1, pinch = -1, rotation = -1, swipe = -1;
    };

    Settings settings_;
    LastIds lastIds_;
    TGestureHandler* handler_ = nullptr;
};

}  // namespace frw
