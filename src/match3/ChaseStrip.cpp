/*
 * Builds the chase out of a scrolling backdrop, two runners and a score label, and animates it
 * with engine actions alone. The backdrop comes first because its scale also sizes the runners.
 * After that the strip only reacts: `throwFood` and `hitCat` start new actions, while the hero's x
 * is left for the owner to change through `hero()`.
 */
#include "match3/ChaseStrip.h"

#include "engine/Engine.h"
#include "services/Services.h"
#include "ui/Widgets.h"

namespace mippo {
namespace {

constexpr float kFrameSeconds = 0.05f;
constexpr float kRunInSeconds = 2;
constexpr float kScrollSeconds = 4;
/// The house is this many strips high, and this share of it lies below the strip.
constexpr float kBackdropHeight = 2.8f;
constexpr float kBackdropSunk = 0.2f;
constexpr float kTrackHeight = 0.4f;

/// Three plain strides, then one with a swipe.
Ref<Animation> loadCatRun() {
    // Four strides of 19 frames are 76 names, so one round lasts 76 * 0.05 = 3.8 seconds.
    constexpr int kStrideFrames = 19;
    std::vector<std::string> names;
    for (const char* stride : {"run", "run", "run", "run2"}) {
        for (int frame = 1; frame <= kStrideFrames; ++frame) names.push_back(format("zorv_%s_%02d.png", stride, frame));
    }
    return Utils::loadAnim(names, kFrameSeconds, -1);
}

// Both bounds lose their fraction before the draw, so the result is a whole number.
int randomBetween(float low, float high) { return Utils::randVal(static_cast<int>(low), static_cast<int>(high)); }
float randomTenths(int low, int high) { return static_cast<float>(Utils::randVal(low, high)) / 10; }

}  // namespace

ChaseStrip::ChaseStrip(Size size)
    : RectangleClip({{}, size}),
      catRun_(loadCatRun()),
      catHit_(Utils::loadAnim("zorv_hit_%02d.png", 1, 20, kFrameSeconds)) {
    setSize(size);
    const float scale = addBackdrop();
    cat_ = addRunner("zorv_run_01.png", scale, -0.2f, 0.2f);
    cat_->run(animate(catRun_));
    hero_ = addRunner(costumeFrame("run", 1), scale, 1.2f, 0.6f);
    hero_->run(loopHeroRun());
    addChild(make<Sprite>("match3_plaque.png"))->placeAt({width() / 2, height()}, anchor::kTop);
    scoreLabel_ = addChild(makeLabel("0", {.size = 30,
                                           .box = {width(), 40},
                                           .outline = 1,
                                           .colour = {250, 216, 59},
                                           .anchor = anchor::kTopLeft,
                                           .position = {0, height() - 5}}));
}

float ChaseStrip::addBackdrop() {
    constexpr char kHouse[] = "env_mippo_01.png";
    const Size house = make<Sprite>(kHouse)->size();
    // Without a height the scale below would divide by zero. The strip then has no backdrop, and
    // the runners keep their natural size.
    if (house.height <= 0) return 1;

    const float scale = kBackdropHeight * height() / house.height;
    const Size shown = house * scale;
    // One copy more than fills the strip, as the row slides left by a whole copy. With a strip of
    // 1000 and copies of 400 that is 3 + 1 = 4: after sliding 400, the remaining 1200 still cover
    // it.
    const float copies = std::ceil(width() / shown.width) + 1;
    auto* backdrop = addChild(make<ColourLayer>(Colour{125, 125, 125, 125}, Size{copies * shown.width, height()}));
    for (float copy = 0; copy < copies; ++copy) {
        const Vec2 corner{copy * shown.width, -kBackdropSunk * shown.height};
        addSprite(*backdrop, kHouse, corner, anchor::kBottomLeft)->setScale(scale);
    }
    // Jumping back by exactly one copy shows the same picture again, so the loop has no visible
    // seam.
    backdrop->run(repeatForever(sequence(moveTo(kScrollSeconds, {-shown.width, 0}), place({}))));
    return scale;
}

Sprite* ChaseStrip::addRunner(std::string_view frameName, float scale, float fromShare, float toShare) {
    Sprite* runner = addSprite(*this, frameName, {fromShare * width(), kTrackHeight * height()});
    runner->setScale(scale);
    // Only x changes. The shares lie outside 0 to 1 at the start, so a runner enters from beyond
    // the edge.
    runner->run(moveTo(kRunInSeconds, {toShare * width(), runner->y()}));
    return runner;
}

void ChaseStrip::throwFood(int hue) {
    // The food starts 1.2 to 1.8 heights up, out of the clipped view, and falls one height, so it
    // ends between 0.2 and 0.8, around the spot where the cat runs.
    const Vec2 start{randomBetween(0.1f * width(), 0.3f * width()), randomBetween(1.2f * height(), 1.8f * height())};
    Sprite* food = addSprite(*this, format("throw%d.png", hue), start);
    food->setScale(0.4f);

    const float spinSeconds = randomTenths(10, 40);
    // The spin runs beside the sequence below and needs no end of its own, since `removeSelf`
    // takes the sprite away.
    food->run(rotateBy(spinSeconds, static_cast<float>(Utils::randVal(-720, 720))));
    const float wait = randomTenths(1, 5);
    const float fallSeconds = randomTenths(3, 7);
    const auto splat = Utils::loadAnim({std::string(food->frameName()), "candy1anim07.png"}, kFrameSeconds);
    food->run(sequence(delay(wait), moveBy(fallSeconds, {0, -height()}), animate(splat), fadeOut(0.05f), removeSelf()));
}

void ChaseStrip::hitCat() {
    // Otherwise the old run would play on under the reel. A further hit starts the reel afresh.
    cat_->stopAllActions();
    cat_->run(sequence(animate(catHit_), animate(catRun_)));
}

}  // namespace mippo
