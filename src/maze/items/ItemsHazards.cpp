/*
 * Runs the hazards by chained actions on their sprites, without a call in each frame. Spikes
 * alternate between two moves that start each other and set `armed`, arrows fire and reload in a
 * loop, and a trap plays its snap once and goes back to wobbling. The callbacks hold a bare
 * pointer to the item, so the item has to outlive the actions.
 */
#include "engine/action/Actions.h"
#include "maze/items/Items.h"
#include "services/Utils.h"

namespace mippo {
namespace {

using Frames = std::vector<std::string>;

constexpr float kTrapFrameDelay = 1;
constexpr float kFrameDelay = 0.15f;

constexpr float kSpikesWarningSeconds = 0.5f;
constexpr int kSpikesWarningBlinks = 5;
constexpr float kSpikesRestSeconds = Items::kSpikesPhaseSeconds - kSpikesWarningSeconds - 3 * kFrameDelay;

constexpr float kArrowRange = 112;
constexpr float kArrowSeconds = 0.7f;

struct Aim {
    const char* stem;
    Vec2 heading;
};

/// By `ArrowDirection`.
constexpr Aim kAims[] = {
    {"Arrow_Down", {0, -1}}, {"Arrow_Up", {0, 1}}, {"Arrow_Right", {1, 0}}, {"Arrow_Left", {-1, 0}}};

const Aim& aimOf(ArrowDirection direction) { return kAims[static_cast<int>(direction)]; }

}  // namespace

void Items::trapAnim() { trapAnimation = Utils::loadAnim(Frames{"trap2.png", "trap3.png"}, kTrapFrameDelay, 1, true); }

// Uses `trapAnimation`, so `trapAnim` has to run first.
void Items::snapShut() {
    mainSprite->stopAllActions();
    mainSprite->run(sequence(animate(trapAnimation), call([this] { ResetAnim(); })));
}

void Items::spikesAnim(bool startDown) {
    upAnimation = Utils::loadAnim(Frames{"spikes1.png", "spikes2.png", "spikes3.png"}, kFrameDelay);
    downAnimation = Utils::loadAnim(Frames{"spikes3.png", "spikes2.png", "spikes1.png"}, kFrameDelay);
    startDown ? SpikesAnimationDOWN() : SpikesAnimationUP();
}

void Items::SpikesAnimationUP() { moveSpikes(upAnimation, &Items::SpikesIsUp, &Items::SpikesAnimationDOWN); }

void Items::SpikesAnimationDOWN() { moveSpikes(downAnimation, &Items::SpikesIsDown, &Items::SpikesAnimationUP); }

void Items::moveSpikes(const Ref<Animation>& animation, void (Items::*settle)(), void (Items::*next)()) {
    mainSprite->stopAllActions();
    // `armed` changes only after the warning and the frames, 0.95 seconds into a move, so spikes
    // on their way down still count as up until the last frame is over.
    mainSprite->run(sequence(blink(kSpikesWarningSeconds, kSpikesWarningBlinks), animate(animation),
                             call([this, settle] { (this->*settle)(); }), delay(kSpikesRestSeconds),
                             call([this, next] { (this->*next)(); })));
}

void Items::arrowAnim(ArrowDirection direction, Vec2 position) {
    arrowDirection = direction;
    const std::string stem = aimOf(direction).stem;
    secondarySprite = make<Sprite>(stem + ".png");
    comeBackToPos(position);
    const std::string off = stem + "_Off.png";
    const std::string on = stem + "_On.png";
    upAnimation = Utils::loadAnim(Frames{off, on, off, on}, kFrameDelay, 1, true);
    ArrowsAnimStart();
}

void Items::ArrowsAnimStart() {
    // A new pause of 2 to 6 seconds for each shot. It has to stay longer than the flight of 0.7
    // seconds, because `ArrowsFire` takes the arrow's current position as its start and must find
    // it back in place.
    const float reloadSeconds = static_cast<float>(Utils::randVal(20, 60)) / 10;
    mainSprite->stopAllActions();
    mainSprite->run(sequence(animate(upAnimation), call([this] { ArrowsFire(); }), delay(reloadSeconds),
                             call([this] { ArrowsAnimStart(); })));
}

void Items::ArrowsFire() {
    const Vec2 start = secondarySprite->position();
    secondarySprite->setVisible(true);
    secondarySprite->run(sequence(moveTo(kArrowSeconds, start + aimOf(arrowDirection).heading * kArrowRange),
                                  call([this, start] { comeBackToPos(start); })));
}

void Items::comeBackToPos(Vec2 position) {
    secondarySprite->setPosition(position);
    secondarySprite->setVisible(false);
}

}  // namespace mippo
