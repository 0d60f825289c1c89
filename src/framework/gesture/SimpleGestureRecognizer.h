#pragma once

#include <optional>

#include "engine/action/Scheduler.h"
#include "framework/gesture/GestureRecognizer.h"

namespace frw {

/// Recognizes taps, long presses, pans and swipes of one finger, and pinches and rotations of two.
/// Make one with `mippo::make`; it is ready without `init`.
class TSimpleGestureRecognizer : public TGestureRecognizer {
public:
    bool init() override;
    bool onTouchBegan(const mippo::Touch& touch) override;
    void onTouchMoved(const mippo::Touch& touch) override;
    void onTouchEnded(const mippo::Touch& touch) override;
    void onTouchCancelled(const mippo::Touch& touch) override;

    /// The wall clock in seconds, by which touches are timed.
    static double getCurrentTime();

private:
    struct Finger {
        int id;
        mippo::Vec2 start;
        mippo::Vec2 current;
        bool moved = false;
    };

    static bool is(const std::optional<Finger>& finger, const mippo::Touch& touch);
    bool mayStillTap() const;

    void moveFirstFinger(const mippo::Touch& touch);
    void recognizeTwoFingers();
    void pinch(mippo::Vec2 centre, float scale);
    void rotate(mippo::Vec2 centre);

    void liftOnlyFinger(mippo::Vec2 start, mippo::Vec2 end);
    void finishTap(mippo::Vec2 location, double endedAt);
    bool completesDoubleTap(const TGestureTap* earlier, mippo::Vec2 location) const;
    void onTapActivate();
    void onLongPressActivate();

    std::optional<Finger> first_;
    std::optional<Finger> second_;
    double firstBeganAt = 0;
    bool tapCandidate = false;
    /// The last single tap, which a second may yet double.
    mippo::Ref<TGestureTap> pendingTap;
    double pendingTapTime = 0;
    mippo::Ref<TGesturePan> currentPan;
    mippo::Ref<TGesturePinch> currentPinch;
    mippo::Ref<TGestureRotation> currentRotation;
    mippo::Timer tapTimer_;
    mippo::Timer longPressTimer_;
};

}  // namespace frw
