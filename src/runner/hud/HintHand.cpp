#include "runner/hud/HintHand.h"

#include <limits>

#include "engine/Engine.h"
#include "runner/RunnerLevel.h"
#include "services/Utils.h"

namespace mippo {
namespace {

using Gesture = HintHand::Gesture;

struct Hint {
    int level;
    /// The number of the last hint with this gesture.
    int last;
    Gesture gesture;
};

constexpr int kAllOthers = std::numeric_limits<int>::max();

constexpr Hint kHints[] = {
    {lesson::kFirst, 1, Gesture::SwipeUp},      {lesson::kFirst, 3, Gesture::SwipeDown},
    {lesson::kFirst, kAllOthers, Gesture::Tap}, {lesson::kSecond, 1, Gesture::SwipeRight},
    {lesson::kSecond, 5, Gesture::SwipeUp},     {lesson::kThird, 1, Gesture::SwipeRight},
    {lesson::kThird, 3, Gesture::SwipeUp},      {lesson::kThird, kAllOthers, Gesture::SwipeDown},
};

constexpr float kStrokeSeconds = 0.45f;
constexpr float kRestSeconds = 0.75f;
constexpr float kLowY = 100;
constexpr float kTapX = 470;

}  // namespace

HintHand::HintHand() : Sprite("hand2.png") { setVisible(false); }

Gesture HintHand::gestureOf(int levelIndex, int hintNumber) {
    for (const Hint& hint : kHints) {
        if (hint.level == levelIndex && hintNumber <= hint.last) return hint.gesture;
    }
    return Gesture::None;
}

void HintHand::demonstrate(Gesture gesture, Showing showing) {
    stopAllActions();
    setVisible(true);
    setOpacity(255);

    const Size window = windowSize();
    const Vec2 low{window.width / 2, kLowY};
    switch (gesture) {
        case Gesture::SwipeUp: return swipe(low, window.centre(), showing);
        case Gesture::SwipeDown: return swipe(window.centre(), low, showing);
        case Gesture::SwipeRight: return swipe({window.width / 4, kLowY}, {window.width * 3 / 4, kLowY}, showing);
        case Gesture::Tap:
            setPosition({kTapX, window.height / 6});
            run(animate(Utils::loadAnim("hand%d.png", 1, 2, kStrokeSeconds, -1)));
            return;
        case Gesture::None: return;
    }
}

void HintHand::swipe(Vec2 from, Vec2 to, Showing showing) {
    setPosition(from);
    const auto stroke = sequence(moveTo(kStrokeSeconds, to), delay(kRestSeconds));
    run(showing == Showing::Once ? sequence(stroke, fadeOut(0.25f)) : repeatForever(sequence(stroke, place(from))));
}

void HintHand::dismiss() {
    stopAllActions();
    setVisible(false);
}

}  // namespace mippo
