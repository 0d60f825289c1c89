/*
 * Takes an actor out of its normal walk after a stun, a lost chase or a catch, and brings it back.
 * Timed actions on the actor's nodes chain the steps, while flags such as `stunned`, `waiting`,
 * `lookingAround` and `catching` keep `updateWalk` from moving it. A lost chase, and a stun that
 * leaves the chaser in play, both end in a look left, a look right and a return to the route. A
 * catch runs on both actors at once, and the mouse then stays out of play until `Revive`.
 */
#include <algorithm>

#include "engine/action/Actions.h"
#include "maze/actors/Actor.h"
#include "services/Utils.h"

namespace mippo {
namespace {

constexpr float kImpactSeconds = 0.5f;
constexpr int kImpactFrames = 9;
constexpr float kImpactFrameDelay = 0.1f;
constexpr int kStarScatter = 50;

constexpr float kBreathSeconds = 2;
constexpr float kPuzzledSeconds = 4;
constexpr float kGlanceSeconds = 2;
constexpr float kGlanceTurn = 90;

constexpr float kFightSeconds = 4;
constexpr float kDeathSeconds = 4.5f;
constexpr Vec2 kDeathDrift{-50, 30};

}  // namespace

// Stuns

bool Actor::isNearLastImpact() const { return lastImpact && getDistance(*lastImpact, getPosition()) <= kImpactRange; }

void Actor::crash() {
    // Recorded first, because the stun moves the actor to the centre of `bounceCell`.
    // `stepTowardsTarget` forgets the spot once the actor is farther than `kImpactRange` from it.
    lastImpact = getPosition();
    hasBeenStunned(kCrashStunSeconds, false);
    Utils::addStun();
}

// Sets `stunned` for a lost chase too, so `LookAroundLeft` has to clear it in both cases.
void Actor::endChase() {
    searchOrigin = jumpStart = std::nullopt;
    nextCell = chaseCell = std::nullopt;
    jumpRequested = jumping = chasing = bounceRecorded = false;
    stunned = true;
    if (other) other->other = nullptr;
    pathNodes.clear();
    stopActions();
    bodySprite->setPosition({});
}

void Actor::hasBeenStunned(float seconds, bool noBonus) {
    if (outOfPlay) return;
    endChase();
    targetPoint.reset();
    catching = false;
    bodySprite->setVisible(false);
    showShadow(false);

    if (!noBonus) {
        listener->shouldAddCheese();
        outOfPlay = listener->shouldRemoveCat();
        seconds += static_cast<float>(listener->getStunnerBonus());
    }
    showImpact(outOfPlay);
    // A removed chaser stops here, with its body still hidden and no timer to wake it.
    if (outOfPlay) return;

    mainNode->setPosition(map->clampToGrid(map->centreOf(bounceCell)));
    mainNode->run(sequence(delay(kImpactSeconds), call([this] { StunnedAnim(); }), delay(seconds),
                           call([this] { LookAroundLeft(); })));
}

void Actor::showImpact(bool thenVanish) {
    for (Sprite* effect : {impactSprite, underFx}) {
        effect->stopAllActions();
        effect->setVisible(true);
    }
    impactSprite->run(animate(Utils::loadAnim("classic_zorv_impact_%02d.png", 1, kImpactFrames, kImpactFrameDelay)));
    underFx->setOpacity(255);
    underFx->setScale(0.5f);
    underFx->run(spawn(rotateBy(kImpactSeconds, 1800), scaleTo(kImpactSeconds, 1.4f), fadeOut(kImpactSeconds)));
    // Otherwise `StunnedAnim` hides the effects at this moment, which cuts the 9 * 0.1 seconds of
    // impact frames short at 0.5.
    if (thenVanish) underFx->runAfter(kImpactSeconds, [this] { cleanStarFx(); });
    LaunchStar();
}

void Actor::LaunchStar() {
    for (Sprite* star : stars) {
        const int x = Utils::randVal(-kStarScatter, kStarScatter);
        const int y = Utils::randVal(-kStarScatter, kStarScatter);
        star->stopAllActions();
        star->setPosition({});
        // The last fade left the star at opacity 0.
        star->setOpacity(255);
        star->run(spawn(moveBy(kImpactSeconds, {x, y}), rotateBy(kImpactSeconds, 3600), fadeOut(kImpactSeconds)));
    }
}

void Actor::StunnedAnim() {
    bodySprite->setVisible(true);
    showShadow(false);
    cleanStarFx();
    loopAnimation(anim::kStunned);
}

void Actor::cleanStarFx() {
    impactSprite->setVisible(false);
    underFx->setVisible(false);
}

// Giving up

void Actor::Rebreath(bool mouseHid) {
    endChase();
    waiting = true;
    mainNode->runAfter(mouseHid ? kPuzzledSeconds : kBreathSeconds, [this] { LookAroundLeft(); });
}

void Actor::LookAroundLeft() {
    showShadow(false);
    chaseCell.reset();
    searchOrigin.reset();
    jumping = waiting = chasing = stunned = false;
    glance(-kGlanceTurn, &Actor::LookAroundRight);
}

void Actor::LookAroundRight() { glance(kGlanceTurn, &Actor::ComeBackToRoute); }

// `facing` stays as it was, so both looks are measured from the same direction: at 90 degrees the
// first turns the cone to 0 and the second to 180.
void Actor::glance(float turn, void (Actor::*next)()) {
    lookingAround = true;
    const int direction = directionOf(facing + turn);
    cone->angleIsChanged(angleOfDirection(direction));
    stopActions();
    // Whichever way it walks off, the walk then starts afresh and cancels the rest of the look.
    animationId = anim::kNone;
    bodySprite->run(
        sequence(onceThrough(anim::kWalk + direction), delay(kGlanceSeconds), call([this, next] { (this->*next)(); })));
}

void Actor::ComeBackToRoute() {
    chasing = lookingAround = false;
    searchOrigin.reset();
    nextCell.reset();
    // `std::ranges::min` below needs at least one waypoint.
    if (route.empty()) return;

    currentWaypoint = findNearestNode();
    if (headForNextCell()) return;
    const auto distance = [this](const Waypoint* waypoint) { return getDistance(getPosition(), waypoint->position()); };
    currentWaypoint = std::ranges::min(route, {}, distance);
    targetPoint = currentWaypoint->position();
}

// The catch

bool Actor::tryToCatch(Actor& mouse) {
    if (!mouse.isExposed() || !IsCollidedPlayer(mouse)) return false;
    Utils::playSound("fight.mp3");
    showShadow(false);
    loopAnimation(anim::kFight);
    mouse.caught();
    catching = true;
    mainNode->runAfter(kFightSeconds, [this] { mouseIsDeath(); });
    return true;
}

void Actor::caught() {
    catching = true;
    savedPosition = getPosition();
    dropRoute();
    mainNode->setVisible(false);
    // Set after `dropRoute`, which stops every action on `mainNode` and would cancel this timer
    // too.
    mainNode->runAfter(kFightSeconds, [this] { mouseIsDeath(); });
}

void Actor::mouseIsDeath() {
    targetPoint.reset();
    animationId = hasCone ? anim::kIdleDown : anim::kDeath;
    loopAnimation(animationId);
    // The chaser's part ends here with `catching` still set, which keeps `updateWalk` from moving
    // it.
    if (hasCone) return pathNodes.clear();

    // Taken before the drift moves `mainNode`, so that `Revive` can put the mouse back where it
    // was caught.
    savedPosition = getPosition();
    Utils::stopMusic();
    utils().playMusic("LOSE.mp3", false);
    bodySprite->setColour(colour::kWhite);
    clearPath();
    dying = true;
    mainNode->setVisible(true);
    mainNode->run(sequence(moveTo(kDeathSeconds, getPosition() + kDeathDrift), call([this] { prepareNewGame(); })));
}

void Actor::prepareNewGame() {
    animationId = anim::kIdle;
    bodySprite->stopAllActions();
    bodySprite->run(onceThrough(animationId));
    outOfPlay = true;
    mainNode->setVisible(false);
}

void Actor::Revive() {
    catching = dying = outOfPlay = inOil = false;
    animationId = anim::kNone;
    mainNode->setPosition(savedPosition);
    mainNode->setVisible(true);
}

}  // namespace mippo
