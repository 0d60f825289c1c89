/*
 * Turns a tile's hue and kind into its still picture and its explosion, and plays its animations
 * and moves. Changes of kind go through `updateLayout`, which rebuilds both. Animations and moves
 * carry separate tags, so replacing one leaves the other running.
 */
#include "match3/board/CandySprite.h"

#include "engine/Engine.h"
#include "services/Utils.h"
#include "ui/Widgets.h"

namespace mippo {
namespace {

constexpr int kAnimationTag = 777;
constexpr int kTravelTag = 778;
constexpr int kExplosionFrames = 10;
constexpr float kFrameSeconds = 0.05f;

const char* framePrefix(SpecialKind kind) {
    switch (kind) {
        case SpecialKind::HorizontalStripe: return "hstripe";
        case SpecialKind::VerticalStripe: return "vstripe";
        case SpecialKind::Bomb: return "bomb";
        case SpecialKind::ColourBomb: return "cbomb";
        default: return "candy";
    }
}

}  // namespace

void CandySprite::initCandy(int newHue, SpecialKind newKind) {
    hue = newHue;
    kind = newKind;
    combo = ComboCode::None;
    // Hue 3 gives the mask 8. It is set before `updateLayout`, which clears it again for a colour
    // bomb.
    colourMask = 1 << hue;
    updateLayout();
}

void CandySprite::updateLayout() {
    if (kind == SpecialKind::ColourBomb) {
        // Any hue that a colour bomb has adopted is lost here, so adopt one after this call.
        hue = kNoHue;
        colourMask = 0;
    }
    // A running animation would go on replacing the frame set next.
    stopActions(kAnimationTag);
    setFrame(format("%s%danim00.png", framePrefix(kind), hue));
    if (kind == SpecialKind::Bomb) run(pulse(0.5f, 1.1f, 1));
    // The doubled percent sign survives `format` as a single one: hue 3 gives
    // "candy3anim%02d.png", which `loadAnim` fills with 1 to 10. Number 00 is the still picture.
    explosion_ =
        Utils::loadAnim(format("%s%danim%%02d.png", framePrefix(kind), hue), 1, kExplosionFrames, kFrameSeconds);
}

void CandySprite::updateSpecial(SpecialKind newKind) {
    // Hue, mask and combo stay as they are, unless the new kind is a colour bomb.
    kind = newKind;
    Utils::DebugFile("aaa1: update special %d (%d,%d)", static_cast<int>(kind), cell.column, cell.row);
    updateLayout();
}

void CandySprite::startAnim(int slot) {
    if (!animationIn(slot)) return;
    Utils::DebugFile("aaa2: start anim %d (%d,%d)", slot, cell.column, cell.row);
    stopActions(kAnimationTag);
    run(animate(animationIn(slot)), kAnimationTag);
}

void CandySprite::startAnimSequence(int slot, int nextSlot) {
    if (!animationIn(slot)) return;
    stopActions(kAnimationTag);
    // An empty `nextSlot` is harmless, as `startAnim` then returns at once.
    run(sequence(animate(animationIn(slot)), call([this, nextSlot] { startAnim(nextSlot); })), kAnimationTag);
}

float CandySprite::getAnimDuration(int slot) const { return animationIn(slot) ? animationIn(slot)->duration() : 0; }

void CandySprite::travel(const Ref<Action>& move) {
    stopActions(kTravelTag);
    run(move, kTravelTag);
}

}  // namespace mippo
