#pragma once

#include <cmath>

#include "services/Services.h"
#include "support/Fixtures.h"

namespace mippo {

/// For tests that work the screens by touch. The game starts with the first `open`, so the store can be filled first.
class ScreenTest : public EngineTest {
protected:
    /// Longer than an alert's slide and the click debounce.
    static constexpr float kMoment = 0.3f;

    /// Opens a screen or alert and waits until it has come on.
    void open(std::string_view className, std::optional<int> number = {}, float seconds = 1) {
        driver.open(className, number);
        driver.wait(seconds);
    }
    /// Presses a button, and waits for whatever slides or moves in after it.
    void press(std::string_view what) {
        driver.press(what);
        calmDown();
    }
    void tap(const Node& node) {
        driver.tap(node);
        calmDown();
    }
    void back() {
        driver.back();
        calmDown();
    }
    void calmDown() {
        driver.wait(kMoment);
        driver.settle();
    }

    /// A stretch of a touch at an even speed: so many strokes in so many seconds. No strokes is a rest.
    struct Leg {
        float strokes;
        float seconds;
    };
    /// Puts a finger down at `from`, moves it by `stroke` for each stroke of a leg, a step a frame, and lifts it.
    /// A finger held still may go on saying where it is, or say nothing, as a mouse does.
    void touchInLegs(Vec2 from, Vec2 stroke, const std::vector<Leg>& legs, bool saysWhereWhileStill) {
        driver.touchDown(from);
        for (const Leg& leg : legs) {
            const int frames = static_cast<int>(std::lround(leg.seconds / playtest::kFrameSeconds));
            for (int frame = 1; frame <= frames; ++frame) {
                driver.step();
                const float along = leg.strokes * static_cast<float>(frame) / static_cast<float>(frames);
                if (leg.strokes != 0 || saysWhereWhileStill) driver.touchMove(from + stroke * along);
            }
            from += stroke * leg.strokes;
        }
        driver.touchUp(from);
        driver.step();
    }

    bool shows(const std::string& text) const { return std::ranges::count(driver.texts(), text) > 0; }
    long countOf(const std::string& frameName) const { return std::ranges::count(driver.spriteFrames(), frameName); }
    static int cheese() { return wallet::balance(Currency::Cheese); }
    static int diamonds() { return wallet::balance(Currency::Diamonds); }

    static void raiseEveryCardToTheTop() {
        for (const CardDetails& card : utils().cards) Utils::setCardLevel(card.id, kMaxCardLevel);
    }
    static int cardLevelsInAll() {
        int sum = 0;
        for (const CardDetails& card : utils().cards) sum += Utils::getCardLevel(card.id);
        return sum;
    }
};

}  // namespace mippo
