/*
 * Decides whether an actor touches an item and carries out what follows. update() deals with
 * chasers first, then asks actsOnMouse() and isTouchedBy() before it acts on objectCode; it
 * returns true for a deadly touch and false for anything else. The other effects are left in the
 * actor's own fields, such as pendingScore, reachedExit or tubeCode. Tubes take two steps:
 * swallow() notes the tube's code in the actor, and a later onTouchEnd() lets him out through a
 * tube with the same code.
 */
#include "framework/pixel/PixelCollision.h"
#include "maze/actors/Actor.h"
#include "maze/items/Items.h"
#include "services/Utils.h"

namespace mippo {
namespace {

/// Only this much of an actor's body, from its lower edge, touches things.
constexpr float kFeetHeight = 20;
constexpr int kSmallCheeseScore = 1;
constexpr int kBigCheeseScore = 5;
constexpr int kHeartScore = 5;
constexpr int kClockSeconds = 60;
/// Puts his eyes in front of the hideout.
constexpr Vec2 kHidingOffset{0, -5};
constexpr int kTubeExitCells = 2;

}  // namespace

bool Items::update(Actor& actor) {
    bool tubeFlag = false;
    return update(actor, tubeFlag);
}

// The flag is only ever cleared here, when a GreenTube swallows the mouse; otherwise the caller's
// value stands.
bool Items::update(Actor& actor, bool& tubeFlag) {
    // An actor with a cone can do no more than trip over a hole; the next line sends it away
    // before it could collect or enter anything.
    if (actor.hasCone) tripChaser(actor);
    if (actor.hasCone || !actsOnMouse(actor) || !isTouchedBy(actor)) return false;

    if (isAlwaysDeadly(objectCode) || isSpikes(objectCode)) {
        Utils::playSound(objectCode == ObjectCode::Hole ? "fall.mp3" : "trap2.mp3");
        if (objectCode == ObjectCode::Trap) snapShut();
        return true;
    }
    if (isTube(objectCode)) {
        if (objectCode == ObjectCode::GreenTube) tubeFlag = false;
        swallow(actor);
    } else if (isHideout(objectCode)) {
        shelter(actor);
    } else if (objectCode == ObjectCode::Oil) {
        Utils::playSound("slide.mp3");
        actor.isInOil(Actor::kAnyAngle);
    } else if (objectCode == ObjectCode::Exit) {
        actor.reachedExit = true;
    } else {
        beCollected(actor);
    }
    return false;
}

// Asked before the pixels are compared, which is dear.
bool Items::actsOnMouse(const Actor& mouse) const {
    if (mouse.catching || mouse.dying || mouse.outOfPlay) return false;
    // Immortality lets him pass over traps, holes, spikes and oil alike. Oil also needs inOil to
    // be unset, or a slide would begin anew at each update while he is still on it.
    const bool mortal = mouse.immortalMode == Immortality::None;
    if (isAlwaysDeadly(objectCode)) return mortal;
    if (isSpikes(objectCode)) return mortal && armed;
    if (objectCode == ObjectCode::Oil) return mortal && !mouse.inOil;
    if (objectCode == ObjectCode::Exit) return mouse.exitOpen;
    // With a tubeCode set he is already inside a tube, so no second one can swallow him.
    if (isTube(objectCode)) return mouse.tubeCode == ObjectCode::None;
    if (isHideout(objectCode)) return !mouse.leftHideout && !mouse.hidden;
    return isCheese(objectCode) || isBonus(objectCode);
}

// With a radius of 30 and a smaller side of 40 the reach is 15 + 20 = 35. It already covers both
// bodies, which is why isTouchedBy() passes 0 as the other radius.
float Items::touchReach(const Actor& actor) const { return actor.radius / 2 + smallerSide() / 2; }

bool Items::isTouchedBy(const Actor& actor) const {
    if (isTaken() || !isIntersectingCircle(actor.getPosition(), position(), touchReach(actor), 0)) return false;

    // Blinking spikes are as sharp in the moments when they do not show.
    Sprite* picture = mainShown ? mainSprite : secondarySprite.get();
    // The visibility is put back after the test, so that testing does not disturb the blinking.
    const bool wasVisible = picture->isVisible();
    picture->setVisible(true);
    const bool touches =
        frw::PixelCollision::getInstance()->collidesWithSprite(actor.bodySprite, picture, true, kFeetHeight);
    picture->setVisible(wasVisible);
    return touches;
}

void Items::tripChaser(Actor& chaser) const {
    // Only a chaser in mid-jump trips, and the pixel test comes last because the flags rule out
    // most calls cheaply.
    if (objectCode != ObjectCode::Hole || !chaser.jumping || chaser.stunned || chaser.catching) return;
    if (chaser.isNearLastImpact() || !isTouchedBy(chaser)) return;
    chaser.bounceCell = chaser.getPositionTile();
    chaser.crash();
}

void Items::beCollected(Actor& mouse) {
    itemNode->setVisible(false);
    switch (objectCode) {
        case ObjectCode::SmallCheese:
            Utils::playSound("crunch1.mp3");
            ++mouse.smallCheeseEaten;
            // Scores and seconds are added to what is pending, so two items taken before the
            // totals are read both count.
            mouse.pendingScore += kSmallCheeseScore;
            break;
        case ObjectCode::BigCheese:
            Utils::playSound("crunch2.mp3");
            ++mouse.bigCheeseEaten;
            mouse.pendingScore += kBigCheeseScore;
            mouse.pickedItemNode = mainSprite;
            break;
        case ObjectCode::Clock:
            // With a time bonus of 10 the clock is worth 70 seconds.
            mouse.pendingSeconds += kClockSeconds + mouse.listener->getTimeBonus();
            mouse.pickedItemNode = mainSprite;
            break;
        case ObjectCode::Letter:
            Utils::playSound("sfx_green_light.mp3");
            mouse.letterFound = true;
            break;
        case ObjectCode::Dog:
            Utils::playSound("bark.mp3");
            mouse.stunAllChasers = true;
            break;
        case ObjectCode::Pepper: mouse.becomeFaster(); break;
        case ObjectCode::Heart: mouse.pendingScore += kHeartScore; break;
        case ObjectCode::Hat: mouse.becomeImmortal(false); break;
        default: break;
    }
}

void Items::swallow(Actor& mouse) {
    Utils::playSound("tubeIn.mp3");
    // From here on actsOnMouse() refuses tubes for him, and onTouchEnd() accepts those whose code
    // equals this one.
    mouse.tubeCode = objectCode;
    mouse.TubeHim();
    blinkLevel = 100;
    blinkFading = true;
    switchSprite();
}

void Items::shelter(Actor& mouse) const {
    mouse.inOil = false;
    // QelSplinePath::checkItems() compares this id, so a stroke drawn from inside is not caught by
    // the same hideout.
    mouse.hideoutId = id;
    mouse.HideHim();
    mouse.mainNode->setPosition(position() + kHidingOffset);
}

bool Items::onTouchEnd(Vec2 point, Actor& actor, const TiledMap& map) {
    if (!isTube(objectCode) || actor.tubeCode != objectCode) return false;
    // The finger may miss by a little: a tube with a smaller side of 40 answers to touches less
    // than 80 away.
    if (getDistance(point, position()) >= 2 * smallerSide()) return false;
    Utils::playSound("tubeIn.mp3");
    performTubeExit(map, actor);
    return true;
}

void Items::performTubeExit(const TiledMap& map, Actor& actor) {
    const auto cell = tubeExitCell(map);
    // A tube that stands between no pair of opposite walls has no exit cell, and he stays inside.
    if (!cell) return;
    actor.exitTube(cell->x, cell->y);
    // A stroke that leads him away past it must not pull him straight back in.
    actor.hideoutId = id;
}

std::optional<GridCell> Items::tubeExitCell(const TiledMap& map) const {
    const GridCell cell = map.cellAt(position());
    const auto hasWall = [&](GridCell step) { return map.isWall(cell + step); };
    // A tube between side walls opens up or down. At cell (4, 7) with walls left, right and below,
    // the exit is (4, 9). Cells outside the grid count as walls, so this also works along the
    // border.
    if (hasWall(kStepLeft) && hasWall(kStepRight)) {
        return cell + (hasWall(kStepDown) ? kStepUp : kStepDown) * kTubeExitCells;
    }
    if (hasWall(kStepDown) && hasWall(kStepUp)) {
        return cell + (hasWall(kStepLeft) ? kStepRight : kStepLeft) * kTubeExitCells;
    }
    return std::nullopt;
}

}  // namespace mippo
