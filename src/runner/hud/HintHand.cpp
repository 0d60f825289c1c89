#include "runner/hud/HintHand.h"

#include "engine/Engine.h"
#include "runner/obstacles/RunnerObstacle.h"
#include "services/Utils.h"

namespace mippo {
namespace {

using Gesture = HintHand::Gesture;

constexpr float kStrokeSeconds = 0.45f;
constexpr float kRestSeconds = 0.75f;
constexpr float kLowY = 100;
constexpr float kTapX = 470;

}  // namespace

HintHand::HintHand() : Sprite("hand2.png") { setVisible(false); }

void HintHand::demonstrate(const RunnerObstacle* obstacle, Showing showing) {
    const Gesture gesture = obstacle ? obstacle->passingGesture() : Gesture::None;
    if (gesture == Gesture::None) return dismiss();
    stopAllActions();
    setVisible(true);
    setOpacity(255);
    shown_ = gesture;

    const Size window = windowSize();
    const Vec2 low{window.width / 2, kLowY};
    switch (gesture) {
        case Gesture::SwipeUp: return swipe(low, window.centre(), showing);
        case Gesture::SwipeDown: return swipe(window.centre(), low, showing);
        case Gesture::SwipeRight: return swipe({window.width / 4, kLowY}, {window.width * 3 / 4, kLowY}, showing);
        case Gesture::Tap: return tap(*obstacle);
        case Gesture::None: return;
    }
}

void HintHand::swipe(Vec2 from, Vec2 to, Showing showing) {
    setPosition(from);
    const auto stroke = sequence(moveTo(kStrokeSeconds, to), delay(kRestSeconds));
    run(showing == Showing::Once ? sequence(stroke, fadeOut(0.25f)) : repeatForever(sequence(stroke, place(from))));
}

void HintHand::tap(const RunnerObstacle& obstacle) {
    setPosition({kTapX, windowSize().height / 6});
    // That place suits the lessons' own box. Anything else that the run waits for may stand elsewhere, and a player
    // who taps where the finger is must break it: the finger goes on the middle of its picture.
    const Rect area = obstacle.tapArea().intersection({{}, windowSize()});
    if (const Vec2 tip = toWorld(kFingertip); !area.contains(tip)) {
        const Sprite& body = *obstacle.collisionSprite();
        const Vec2 middle = body.toWorldTransform().apply(body.pictureBox()).centre();
        setPosition(position() + (area.contains(middle) ? middle : area.centre()) - tip);
    }
    run(animate(Utils::loadAnim("hand%d.png", 1, 2, kStrokeSeconds, -1)));
}

void HintHand::dismiss() {
    shown_ = Gesture::None;
    stopAllActions();
    setVisible(false);
}

}  // namespace mippo
