/*
 * Gives an item its look: it picks the frame name, hangs the sprites on one node, and runs the
 * wobble and the blink. `createItemWithSprite` has to come before a second picture or a burst is
 * added, since it makes `itemNode`. `switchSprite` shows one of the two pictures and hides the
 * other, with `mainShown` telling which, so it needs both.
 */
#include "maze/items/Items.h"

#include "engine/action/Actions.h"
#include "services/Utils.h"

namespace mippo {
namespace {

constexpr std::pair<ObjectCode, std::string_view> kFrameNames[] = {
    {ObjectCode::SmallCheese, "cheese.png"},
    {ObjectCode::BigCheese, "bigcheese.png"},
    {ObjectCode::GreenTube, "TubeGreen"},
    {ObjectCode::BlueTube, "TubeBlue"},
    {ObjectCode::RedTube, "TubeRed"},
    {ObjectCode::YellowTube, "TubeYellow"},
    {ObjectCode::Clock, "time.png"},
    {ObjectCode::Pepper, "pepper.png"},
    {ObjectCode::Heart, "heart.png"},
    {ObjectCode::Dog, "dog.png"},
    {ObjectCode::Hat, "hat.png"},
    {ObjectCode::Vase, "vase.png"},
    {ObjectCode::Plant, "plant.png"},
    {ObjectCode::Trap, "trap.png"},
    {ObjectCode::Oil, "oil.png"},
    {ObjectCode::Hole, "hole.png"},
    {ObjectCode::ArrowUp, "Arrow_Up_Off.png"},
    {ObjectCode::ArrowRight, "Arrow_Right_Off.png"},
    {ObjectCode::ArrowLeft, "Arrow_Left_Off.png"},
    {ObjectCode::ArrowDown, "Arrow_Down_Off.png"},
};

constexpr int kPictureZ = 1;
constexpr int kNotBlinking = 255;
constexpr int kBlinkTop = 100;
constexpr int kBlinkStep = 30;

/// Squash and stretch, for ever.
Ref<Action> wobble(float squashed, float resting, float stretched) {
    // A cycle takes 0.8 seconds: narrow and tall, resting, wide and flat, resting.
    constexpr float kStep = 0.2f;
    return repeatForever(sequence(scaleTo(kStep, squashed, stretched), scaleTo(kStep, resting),
                                  scaleTo(kStep, stretched, squashed), scaleTo(kStep, resting)));
}

}  // namespace

std::string Items::getItemName() const {
    if (objectCode == ObjectCode::Letter) {
        const char letter = utils().getNextLetter(LevelMode::Maze);
        return letter == kNoLetter ? std::string(kNoItem) : std::string("dice_") + letter + ".png";
    }
    for (const auto& [code, name] : kFrameNames) {
        if (code == objectCode) return std::string(name);
    }
    // Any code without an entry in the table ends up here.
    return "spikes1.png";
}

void Items::createItem(Vec2 position) {
    itemNode = make<Node>();
    itemNode->setPosition(position);
}

void Items::createItemWithSprite(std::string_view frameName, Vec2 position, int cellSize) {
    mainShown = true;
    pathMarked = false;
    blinkLevel = kNotBlinking;
    // `getPositionTile` divides by this, so it must not be 0.
    tileSize = cellSize;
    createItem(position);
    mainSprite = itemNode->addChild(make<Sprite>(frameName), kPictureZ);
    ResetAnim();
}

void Items::ResetAnim() {
    mainSprite->run(objectCode == ObjectCode::Oil ? wobble(0.44f, 0.5f, 0.6f) : wobble(0.6f, 0.66f, 0.75f));
}

void Items::setSecondaryItemSprite(std::string_view frameName) {
    secondarySprite = itemNode->addChild(make<Sprite>(frameName), kPictureZ);
    secondarySprite->setVisible(false);
    secondarySprite->run(wobble(0.6f, 0.7f, 0.75f));
}

void Items::exitAnim(std::string_view frameName) {
    effectSprite = itemNode->addChild(make<Sprite>(frameName));
    effectSprite->setVisible(false);
}

void Items::switchSprite() {
    mainShown = !mainShown;
    mainSprite->setVisible(mainShown);
    secondarySprite->setVisible(!mainShown);
}

void Items::performBlinkTube() {
    // A level of 255 is first cut to 100. With `blinkFading` false, the first call therefore gives
    // 100 and switches the picture at once; the next four give 70, 40, 10 and 0 and switch again,
    // then 30, 60, 90 and 100 do the same. The pictures thus swap every fourth call.
    blinkLevel = std::clamp(std::min(blinkLevel, kBlinkTop) + (blinkFading ? -kBlinkStep : kBlinkStep), 0, kBlinkTop);
    if (blinkLevel != (blinkFading ? 0 : kBlinkTop)) return;
    switchSprite();
    blinkFading = !blinkFading;
}

void Items::removeBlinkTube() {
    blinkLevel = kNotBlinking;
    // A blink can stop on the second picture, so the main one is brought back.
    if (!mainShown) switchSprite();
}

void Items::setPaused(bool paused) {
    for (Sprite* sprite : {mainSprite, secondarySprite.get()}) {
        // Either pointer may be null, as when the item has no second picture. For an arrow trap
        // the second sprite is the arrow, which is then paused in flight.
        if (sprite) paused ? sprite->pause() : sprite->resume();
    }
}

bool Items::isIntersectingCircle(Vec2 a, Vec2 b, float radiusA, float radiusB) {
    // Compares squares, which saves a root. Circles that just touch count: centres (0, 0) and (3,
    // 4) with radii 2 and 3 give 25 <= 25.
    return (a - b).dot(a - b) <= (radiusA + radiusB) * (radiusA + radiusB);
}

}  // namespace mippo
