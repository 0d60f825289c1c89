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
        // Only a run that waits keeps the obstacle where the hand is put.
        case Gesture::Tap: return tap(showing == Showing::UntilDismissed ? obstacle : nullptr);
        case Gesture::None: return;
    }
}

void HintHand::swipe(Vec2 from, Vec2 to, Showing showing) {
    setPosition(from);
    const auto stroke = sequence(moveTo(kStrokeSeconds, to), delay(kRestSeconds));
    run(showing == Showing::Once ? sequence(stroke, fadeOut(0.25f)) : repeatForever(sequence(stroke, place(from))));
}

void HintHand::tap(const RunnerObstacle* awaited) {
    setPosition({kTapX, windowSize().height / 6});
    run(animate(Utils::loadAnim("hand%d.png", 1, 2, kStrokeSeconds, -1)));
    // That place suits the lessons' own box, and while the run goes on every box comes under it, whereas the place
    // where one first shows is soon left behind, or not yet on the window. Anything else that the run waits for may
    // stand elsewhere, and a player who taps where the finger is must break it: the finger goes on the middle of its
    // picture.
    if (!awaited) return;
    const Rect area = awaited->tapArea().intersection({{}, windowSize()});
    if (const Vec2 tip = toWorld(kFingertip); !area.contains(tip)) {
        const Sprite& body = *awaited->collisionSprite();
        const Vec2 middle = body.toWorldTransform().apply(body.pictureBox()).centre();
        setPosition(position() + (area.contains(middle) ? middle : area.centre()) - tip);
    }
}

void HintHand::dismiss() {
    shown_ = Gesture::None;
    stopAllActions();
    setVisible(false);
}

}  // namespace mippo
