/*
 * Simulates fingers and time, and compares the gestures reported with short text lines. Touches go
 * into the recognizer, which calls back into the fixture as handler, and each callback adds a line
 * to a shared list. Some gestures are only decided after a delay, so tests have to let time pass
 * before a silent list proves anything.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/core/Format.h"
#include "framework/Sandbox.h"
#include "framework/gesture/SimpleGestureRecognizer.h"

namespace frw {
namespace {

using mippo::format;
using mippo::Vec2;
using testing::ElementsAre;

/// Plays fingers into a recognizer and writes down each gesture as "kind#id x,y details".
class Gestures : public testing::Test, public Sandbox, public TGestureHandler {
protected:
    Gestures() { recognizer->setGestureHandler(this); }

    void down(int id, Vec2 at) { recognizer->onTouchBegan(touches_[id] = {id, at, at, at}); }
    void move(int id, Vec2 to) {
        // The old location becomes the previous one in the same step. Movement is measured between
        // the two: going from 30 to 50 gives a pan of 20.
        touches_[id].previous = std::exchange(touches_[id].location, to);
        recognizer->onTouchMoved(touches_[id]);
    }
    void up(int id) { recognizer->onTouchEnded(touches_[id]); }
    void wait(float seconds) {
        // Both clocks must move together: the device's for measured durations, the scheduler's for
        // delayed calls. The device goes first so that those calls already see the new time.
        device->advance(seconds);
        mippo::scheduler().step(seconds);
    }
    void tap(Vec2 at, float seconds = 0.05f) {
        down(0, at);
        wait(seconds);
        up(0);
    }
    void useRunnerSettings() {
        recognizer->setDoubleTapEnabled(false);
        recognizer->setLongPressEnabled(false);
        recognizer->setPanEnabled(false);
        recognizer->setTapThreshold(0.2f);
        recognizer->setSwipeThreshold(0.6f);
    }

    mippo::Ref<TSimpleGestureRecognizer> recognizer = mippo::make<TSimpleGestureRecognizer>();
    std::vector<std::string> heard;

private:
    bool note(const char* kind, const TGesture* gesture, const std::string& details) {
        const Vec2 at = gesture->getLocation();
        // %g drops trailing zeros, so a coordinate of 5.0 is written as "5" and the expected lines
        // stay short.
        heard.push_back(format("%s#%d %g,%g %s", kind, gesture->getID(), at.x, at.y, details.c_str()));
        return true;
    }
    bool onGestureTap(TGestureTap* g) override { return note("tap", g, format("x%d", g->getNumClicks())); }
    bool onGestureLongPress(TGestureLongPress* g) override {
        return note("press", g, format("%gs", g->getThreshold()));
    }
    bool onGesturePan(TGesturePan* g) override { return note("pan", g, format("by %g", g->getTranslation().x)); }
    bool onGesturePinch(TGesturePinch* g) override { return note("pinch", g, format("x%.3g", g->getScale())); }
    bool onGestureRotation(TGestureRotation* g) override { return note("turn", g, format("%.3g", g->getRotation())); }
    bool onGestureSwipe(TGestureSwipe* g) override {
        return note("swipe", g, format("to %g in %.2gs", g->getEndLocation().x, g->getDuration()));
    }

    std::map<int, mippo::Touch> touches_;
};

TEST_F(Gestures, TheRunnerGetsATapASwipeOrNothingFromEachTouch) {
    useRunnerSettings();
    // The finger makes two equal steps. Ending 20 away it can still be a tap, but only in less
    // than 0.2 seconds; ending 21 away it is a swipe, if done within 0.6 seconds. A slow touch
    // that stays near is neither. Each kind counts its own ids, so the swipe is #0 although a tap
    // was #0 before.
    const struct {
        float step, seconds;
        std::vector<std::string> expected;
    } cases[] = {{10, 0.19f, {"tap#0 0,0 x1"}},
                 {10, 0.2f, {}},
                 {10.5f, 0.5f, {"swipe#0 0,0 to 21 in 0.5s"}},
                 {10.5f, 0.61f, {}}};
    for (const auto& [step, seconds, expected] : cases) {
        down(0, {0, 0});
        move(0, {step, 0});
        move(0, {2 * step, 0});
        wait(seconds);
        up(0);
        EXPECT_EQ(std::exchange(heard, {}), expected);
    }
}

TEST_F(Gestures, ASingleTapWaitsForADoubleThatReplacesIt) {
    tap({5, 5});
    wait(0.25f);
    // The single tap is held back while a second could still follow; it comes out during the next
    // 0.1 seconds.
    EXPECT_TRUE(heard.empty());
    wait(0.1f);
    tap({5, 5});
    tap({24, 5});
    wait(1);
    EXPECT_THAT(heard, ElementsAre("tap#0 5,5 x1", "tap#1 24,5 x2"));
}

TEST_F(Gestures, WithoutWaitingADoubleTapFollowsBothSinglesIfTheyAreClose) {
    recognizer->setTapRequiresDoubleTapRecognitionToFail(false);
    // The first two taps are 20 apart, too far for a double, while the 19 between the taps of the
    // previous test were close enough. The last two share a spot, so the double follows their
    // singles.
    for (const int x : {0, 20, 20}) tap({x, 0});
    recognizer->setTapEnabled(false);
    for (const int x : {50, 50}) tap({x, 0});
    EXPECT_THAT(heard, ElementsAre("tap#0 0,0 x1", "tap#1 20,0 x1", "tap#2 20,0 x1", "tap#3 20,0 x2", "tap#4 50,0 x2"));
}

TEST_F(Gestures, ALongPressNeedsAFingerThatStaysDownAndStill) {
    recognizer->setPanEnabled(false);
    recognizer->setTapEnabled(false);
    tap({1, 1}, 0.9f);
    // Waits well past the threshold to show that lifting the finger at 0.9 seconds called off the
    // pending press.
    wait(1);
    down(0, {2, 2});
    // Moving by a tenth of a unit is enough to call off the press.
    move(0, {2, 2.1f});
    wait(1.1f);
    up(0);
    tap({3, 3}, 1.1f);
    EXPECT_THAT(heard, ElementsAre("press#0 3,3 1s"));
}

TEST_F(Gestures, APanKeepsItsIdAndReportsEachStep) {
    recognizer->setSwipeEnabled(false);
    down(0, {0, 0});
    move(0, {30, 0});
    move(0, {50, 0});
    up(0);
    down(0, {0, 0});
    move(0, {5, 0});
    EXPECT_THAT(heard, ElementsAre("pan#0 30,0 by 30", "pan#0 50,0 by 20", "pan#1 5,0 by 5"));
}

TEST_F(Gestures, TwoFingersPinchAndTurnAndAThirdIsNotTracked) {
    down(0, {0, 50});
    down(1, {100, 50});
    move(0, {50, 125});
    // The fingers started 100 apart and are now 150 apart around the same centre, hence 1.5, and
    // the line between them has turned by 90 degrees. Nothing was reported after the first finger
    // alone had moved.
    move(1, {50, -25});
    down(2, {9, 9});
    up(2);
    // Puts both fingers on one spot, where their distance is zero; no gesture may come of it.
    move(1, {50, 125});
    up(0);
    move(1, {0, 0});
    up(1);
    wait(2);
    EXPECT_THAT(heard, ElementsAre("pinch#0 50,50 x1.5", "turn#0 50,50 90"));
}

TEST_F(Gestures, NothingComesOfACancelledTouchOrAfterTheRecognizerIsGone) {
    down(0, {0, 0});
    recognizer->onTouchCancelled({.id = 0});
    up(0);
    wait(2);
    tap({0, 0});
    // The tap just made is still waiting for a possible second one, so its delayed call must not
    // reach the destroyed recognizer.
    recognizer = nullptr;
    wait(2);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace frw
