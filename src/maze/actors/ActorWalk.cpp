/*
 * Moves an actor by one frame and turns it the way it went. `update` notes the position, lets a
 * chaser look for the mouse or the mouse feel the floor, walks, and then compares positions to
 * pick the facing and the walk loop. `updateWalk` decides whether a step may be taken, and
 * `stepTowardsTarget` takes it at the speed that `takeSpeed` gives.
 */
#include <algorithm>

#include "maze/actors/Actor.h"

namespace mippo {
namespace {

constexpr int kChaseSpeed = 200;
constexpr int kPatrolSpeed = 40;
constexpr int kMouseSpeed = 110;
constexpr int kPepperSpeed = 220;
constexpr int kSlowFloorSpeed = 80;
constexpr int kSlowFloorPepperSpeed = 200;

constexpr float kOilBrakeInterval = 0.01f;
constexpr float kOilBraking = 30;
constexpr float kSlowestSlide = 30;
/// Holds a sliding Mippo on one frame.
constexpr float kSlideFrameDelay = 10;

}  // namespace

void Actor::update(float dt, Actor& mouse) {
    if (hasCone) other = &mouse;
    if (isOutOfAction() || mouse.isOutOfAction()) return;

    runEffectTimers(dt);
    previousPosition = getPosition();
    hasCone ? lookForMouse(mouse) : feelFloor();
    updateWalk(dt, mouse);
    faceTheWayWalked();
}

void Actor::updateWalk(float dt, Actor& mouse) {
    if (stunned || waiting || lookingAround || outOfPlay || ghostFrozen || catching) return;
    if (chasing && mouse.hidden && !bounceRecorded) return Rebreath(true);

    if (targetPoint && moving && !jumpRequested && hasReachedPoint(getPosition(), *targetPoint)) {
        hasCone && !isGhost() ? chooseNextTarget() : takeNextSegment();
        // If the choice of a target ended in a wait, no step may follow in this frame.
        if (waiting) return;
    }
    if (jumpRequested && !windUpJump(dt)) return;
    if (targetPoint) stepTowardsTarget(dt, mouse);
    if (lastDot) lastDot->checkPos(getPosition());
}

void Actor::stepTowardsTarget(float dt, Actor& mouse) {
    moving = true;
    const Vec2 way = *targetPoint - getPosition();
    // Capped at the way left, so a long frame cannot carry the actor past its target: at speed 40,
    // 0.05 seconds allow 2 points, but with 1.5 left the step is 1.5.
    const Vec2 step = way.normalized() * std::min(takeSpeed(dt) * dt, way.length());
    if (jumping) flyThroughJump(dt, step);
    // A catch or a bounce ends the step before `mainNode` moves.
    if (hasCone && (tryToCatch(mouse) || tryToBounce())) return;

    // The last step lands exactly, as a hair short of a cell's centre is the cell before it.
    const bool arrives = step.length() >= way.length() - 1e-3f;
    mainNode->setPosition(arrives ? *targetPoint : getPosition() + step);
    if (!isNearLastImpact()) lastImpact.reset();
}

int Actor::chaseSpeed() const { return withCards(kChaseSpeed + chaseSpeedOffset); }

int Actor::patrolSpeed() const { return withCards(kPatrolSpeed + patrolSpeedOffset); }

int Actor::mouseSpeed(bool slowFloor, bool pepper) const {
    if (slowFloor) return withCards(pepper ? kSlowFloorPepperSpeed : kSlowFloorSpeed);
    return withCards(pepper ? kPepperSpeed : kMouseSpeed);
}

// Braking changes `oilSpeed`, so a second call in one frame would brake further. The speed
// returned is the one before braking: from 110, with frames of 0.016 seconds, the slide runs at
// 110, 80, 50 and then 30, where `kSlowestSlide` holds it.
float Actor::takeSpeed(float dt) {
    if (jumping) return static_cast<float>(withCards(kJumpSpeed));
    if (hasCone) return static_cast<float>(chasing ? chaseSpeed() : patrolSpeed());

    const float slideSpeed = oilSpeed;
    if (inOil) {
        oilTimer += dt;
        if (oilTimer > kOilBrakeInterval) {
            oilTimer = 0;
            oilSpeed = std::max(oilSpeed - kOilBraking, kSlowestSlide);
        }
    }
    return inOil && !onSlowFloor && !faster ? slideSpeed : static_cast<float>(mouseSpeed(onSlowFloor, faster));
}

void Actor::faceTheWayWalked() {
    if (!previousPosition || bounceRecorded || jumpRequested || !targetPoint) return;
    const Vec2 walked = getPosition() - *previousPosition;
    if (walked == Vec2{}) return;

    const int direction = directionOf(getAngle(walked));
    facing = angleOfDirection(direction);
    if (cone) cone->angleIsChanged(facing);
    // The loop starts again only when the animation changes; restarting it each frame would hold
    // the walk on its first picture.
    if (std::exchange(animationId, anim::kWalk + direction) == anim::kWalk + direction) return;
    inOil ? loopAnimation(animationId, kSlideFrameDelay) : loopAnimation(animationId);
}

void Actor::StopRoute() {
    stopIdle();
    dropRoute();
}

void Actor::dropRoute() {
    routeStopped = true;
    targetPoint.reset();
    currentDot = lastDot = nullptr;
    mainNode->stopAllActions();
    moving = false;
    route.clear();
    clearPath();
}

}  // namespace mippo
