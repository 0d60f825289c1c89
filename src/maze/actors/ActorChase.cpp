/*
 * Drives the hunters: how they notice the mouse, run or leap after him and return to patrolling.
 * lookForMouse hands over to one routine per kind of chaser. A ghost just gets a target and a
 * frozen flag, while cats and robots claim the mouse in takeUpChase, which must come before
 * runTowards because it sets the origin of the path search. A near cat goes to pounceAt instead,
 * and windUpJump and flyThroughJump then carry out the leap.
 */
#include <algorithm>

#include "engine/action/Actions.h"
#include "maze/actors/Actor.h"
#include "services/Utils.h"

namespace mippo {
namespace {

// A robot takes notice below 75 but holds on up to 150: a mouse at 100 is ignored by a patrolling
// robot, yet still followed by a chasing one that sees him.
constexpr float kRobotNoticeRange = 75;
constexpr float kRobotTrackingRange = 150;

constexpr float kClimbSpeed = 200;
/// A jumping body is drawn this much lower, to sit on its shadow.
constexpr float kCrouch = 8;

/// One twelfth of a jump.
struct JumpSegment {
    /// 1 rises, -1 sinks.
    float climb = 0;
    /// The pose taken at its end.
    int endPose = anim::kNone;
};

// Two hops, the second one smaller, and a skid.
constexpr JumpSegment kJump[] = {
    {1}, {1}, {0}, {0}, {-1}, {-1, anim::kLanding}, {0, anim::kLeap}, {1}, {0}, {-1, anim::kLanding}, {0}, {0},
};
constexpr int kJumpSegments = std::size(kJump);

}  // namespace

bool Actor::isExposed() const { return !hidden && tubeCode == ObjectCode::None && immortalMode == Immortality::None; }

// Once a chaser has stored itself in the mouse's other, the remaining ones leave him alone.
bool Actor::isCatchableBy(const Actor& chaser) const { return isExposed() && (!other || other == &chaser); }

void Actor::lookForMouse(Actor& mouse) {
    if (isCat()) return lookAsCat(mouse);
    isGhost() ? lookAsGhost(mouse) : lookAsRobot(mouse);
}

void Actor::lookAsCat(Actor& mouse) {
    // The exchange is reached only in a jump that has a start, so the tile is noted once and later
    // looks don't overwrite it. isColliding needs it to choose the side to bounce to.
    if (jumping && jumpStart && !std::exchange(bounceRecorded, true)) bounceOrigin = getPositionTile();
    if (stunned || !mouse.isCatchableBy(*this)) return;
    sawTarget = cone->isInsideView(mouse.getPosition(), *map);
    if (!sawTarget || jumping) return;

    mainNode->stopAllActions();
    waiting = false;
    takeUpChase(mouse);
    getDistance(getPosition(), mouse.getPosition()) < kPounceRange ? pounceAt(mouse)
                                                                   : runTowards(mouse.getPositionTile());
}

void Actor::lookAsRobot(Actor& mouse) {
    const float distance = getDistance(getPosition(), mouse.getPosition());
    if (distance >= (chasing ? kRobotTrackingRange : kRobotNoticeRange)) return;
    if (waiting || stunned || !mouse.isCatchableBy(*this)) return;
    sawTarget = cone->isInsideView(mouse.getPosition(), *map);
    // Close behind him a chasing robot needs no line of sight; further off it must see him.
    const bool hearsHim = chasing && distance < kRobotNoticeRange;
    if (!sawTarget && !hearsHim) return;

    takeUpChase(mouse);
    runTowards(map->cellAt(mouse.getPosition() + Vec2{0.5f, 0.5f}));
}

void Actor::lookAsGhost(const Actor& mouse) {
    if (stunned || !mouse.isExposed()) {
        ghostFrozen = true;
    } else if (anim::hasDirection(mouse.animationId)) {
        // Walk and idle ids reduce to the same direction: idle 12 gives 4, which staresAt turns
        // into (4 + 1) % 8 / 2 = 2, down.
        ghostFrozen = staresAt(mouse.animationId % kDirectionCount, mouse.getPosition(), getPosition());
    }
    targetPoint = mouse.getPosition();
}

bool Actor::staresAt(int direction, Vec2 mouse, Vec2 ghost) {
    // A diagonal look counts as the straight one that follows it clockwise.
    const bool upRightDownLeft[] = {mouse.y <= ghost.y, mouse.x < ghost.x, ghost.y <= mouse.y, ghost.x < mouse.x};
    return upRightDownLeft[(direction + 1) % kDirectionCount / 2];
}

void Actor::takeUpChase(Actor& mouse) {
    if (!chasing) Utils::playSound("sfx_alarm.mp3");
    // A running chaser finishes its step before it takes the new path.
    searchOrigin = chasing ? targetPoint : std::nullopt;
    lookingAround = false;
    chasing = true;
    mouse.other = this;
}

void Actor::runTowards(GridCell cell) {
    // A new search is made only when the target cell changes. pounceAt empties chaseCell, so the
    // next run searches even for the same cell.
    if (std::exchange(chaseCell, cell) == cell) return;
    findBestWay(map->centreOf(cell));
    // With no way to Mippo it has arrived already, and so gives up.
    if (!headForNextCell()) targetPoint = getPosition();
}

void Actor::pounceAt(const Actor& mouse) {
    moving = false;
    jumpRequested = jumping = true;
    pathNodes.clear();
    chaseCell.reset();
    jumpStart = getPosition();
    // Aims as far beyond the mouse as he is away: from x = 100 with him at 160, the leap goes to
    // 220 before clamping.
    targetPoint = map->clampToGrid(mouse.getPosition() * 2 - getPosition());
    nextCell = map->cellAt(*targetPoint);
}

void Actor::chooseNextTarget() {
    const bool chaseIsOver = bounceRecorded || ((jumping || chasing) && pathNodes.empty());
    if (chaseIsOver) return Rebreath(false);
    if (!headForNextCell() && currentWaypoint) patrolOn();
}

void Actor::patrolOn() {
    std::vector<Waypoint*> onward = currentWaypoint->links;
    // Without the way back among the choices, the actor turns round only at a dead end.
    std::erase(onward, previousWaypoint);
    Waypoint* next = onward.empty() ? previousWaypoint : onward[Utils::randVal(0, static_cast<int>(onward.size()) - 1)];
    if (!next) return;
    previousWaypoint = std::exchange(currentWaypoint, next);
    targetPoint = next->position();
}

bool Actor::windUpJump(float dt) {
    if (!targetPoint) return false;
    if (jumpWindup <= kWindupSeconds) {
        jumpWindup += dt;
        return false;
    }
    jumpWindup = 0;
    jumpRequested = false;
    loopAnimation(anim::kLeap + directionOf(facing));
    jumpSegment = 0;
    jumpSegmentLength = getDistance(getPosition(), *targetPoint) / kJumpSegments;
    jumpHeight = jumpTravel = 0;
    showShadow(true);
    return true;
}

void Actor::flyThroughJump(float dt, Vec2 step) {
    const JumpSegment& segment = kJump[std::min(jumpSegment, kJumpSegments - 1)];
    jumpHeight = std::max(jumpHeight + segment.climb * kClimbSpeed * dt, 0.0f);
    bodySprite->setPosition({0, jumpHeight - kCrouch});

    jumpTravel += std::abs(step.x) + std::abs(step.y);
    if (jumpTravel < jumpSegmentLength) return;
    // The excess counts towards the next twelfth, so long frames don't stretch the jump.
    jumpTravel -= jumpSegmentLength;
    ++jumpSegment;
    if (segment.endPose != anim::kNone) loopAnimation(segment.endPose + directionOf(facing));
    // Height depends on time but segments on distance, so the sinking may not end exactly at zero.
    if (segment.endPose == anim::kLanding) jumpHeight = 0;
}

bool Actor::tryToBounce() {
    // isColliding comes last because it also writes bounceCell, which must stay as it is when no
    // bounce is due.
    if (!jumping || isNearLastImpact() || !isColliding()) return false;
    Utils::playSound("fall_bounce_1.mp3");
    crash();
    return true;
}

}  // namespace mippo
