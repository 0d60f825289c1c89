/*
 * Copies a real chaser's state once, then plays it forward in small steps while the real one stays
 * untouched. Each step first lets a watching, patrolling or chasing model look for Mippo, which
 * may change what it does and where it aims, and then moves it. All movement ends in one routine
 * that also turns the cone, and the threat is read from the position that results. The map, speeds
 * and path nodes still come from the real chaser, so it has to outlive the model.
 */
#include "playtest/maze/ChaserModel.h"

#include <algorithm>

namespace mippo::playtest {
namespace {

/// A little more than it takes.
constexpr float kCatchRange = 17;
/// The model's own guesses deserve a wider berth than a jump, whose line is known.
constexpr float kBerth = 40;
constexpr float kJumpBerth = 28;
/// One that stands still may start at any moment.
constexpr float kStillThreat = 0.1f;

}  // namespace

ChaserModel::ChaserModel(const Cat& chaser)
    : real_(&chaser),
      position_(chaser.getPosition()),
      target_(chaser.targetPoint.value_or(position_)),
      cone_(*chaser.cone),
      waypoint_(chaser.currentWaypoint),
      cameFrom_(chaser.previousWaypoint) {
    // A stunned chaser keeps the default Resting, which no step changes, so it stays put for the
    // whole forecast.
    if (chaser.stunned) return;
    if (chaser.kind == ChaserKind::Ghost) {
        doing_ = chaser.lookingAround ? Doing::Resting : Doing::Haunting;
    } else if (chaser.jumping) {
        doing_ = Doing::Jumping;
        // Only the rest of the windup is left to wait; one already in the air moves from the first
        // step.
        crouchLeft_ = chaser.jumpRequested ? Actor::kWindupSeconds - chaser.jumpWindup : 0;
    } else {
        doing_ = chaser.lookingAround ? Doing::Watching : chaser.chasing ? Doing::Chasing : Doing::Patrolling;
    }
}

void ChaserModel::step(float dt, Vec2 mouse, int mouseDirection) {
    if (doing_ == Doing::Watching || doing_ == Doing::Patrolling || doing_ == Doing::Chasing) look(mouse);
    const float stroll = static_cast<float>(real_->patrolSpeed()) * dt;
    switch (doing_) {
        case Doing::Patrolling: return patrol(stroll);
        case Doing::Chasing: return patrol(static_cast<float>(real_->chaseSpeed()) * dt);
        case Doing::Jumping: return jump(dt);
        case Doing::Haunting:
            // The aim follows Mippo anew at every step, and a ghost that he looks at stays where
            // it is for that step.
            target_ = mouse;
            frozen_ = Actor::staresAt(mouseDirection, mouse, position_);
            if (!frozen_) advance(stroll);
            return;
        default: return;
    }
}

void ChaserModel::look(Vec2 mouse) {
    const TiledMap& map = *real_->map;
    const bool isRobot = real_->kind == ChaserKind::Robot;
    const bool isClose = position_.distanceTo(mouse) < Actor::kPounceRange;
    if (isRobot && !isClose) return;
    // A robot on the chase needs neither cone nor free line, only to be within pounce range, which
    // the line above has settled.
    const bool hears = isRobot && doing_ == Doing::Chasing;
    if (!hears &&
        (!cone_.spans(mouse - position_) || ConeView::raytrace(map.cellAt(position_), map.cellAt(mouse), map))) {
        return;
    }

    // Counts the real chaser's old path as walked, or patrol() would lead the model back onto it
    // after the new target.
    pathCellsWalked_ = real_->pathNodes.size();
    doing_ = isClose && !isRobot ? Doing::Jumping : Doing::Chasing;
    // A jump goes as far beyond Mippo as it starts before him: from x 0 with him at x 50, it lands
    // at x 100.
    target_ = doing_ == Doing::Jumping ? mouse * 2 - position_ : map.centreOf(map.cellAt(mouse));
    crouchLeft_ = Actor::kWindupSeconds;
}

void ChaserModel::patrol(float distance) {
    if (!advance(distance)) return;
    if (pathCellsWalked_ < real_->pathNodes.size()) {
        target_ = real_->map->centreOf(real_->pathNodes[pathCellsWalked_++]->cell());
    } else if (doing_ == Doing::Chasing) {
        // A robot is so slow that it has usually taken a new aim by then.
        if (real_->kind != ChaserKind::Robot) doing_ = Doing::Resting;
    } else if (waypoint_ && !waypoint_->links.empty()) {
        const auto& links = waypoint_->links;
        // Takes the first link unless the model came from there, then the last; at a dead end both
        // are the same, so it turns back.
        cameFrom_ = std::exchange(waypoint_, links.front() == cameFrom_ ? links.back() : links.front());
        target_ = waypoint_->position();
    }
}

void ChaserModel::jump(float dt) {
    if (crouchLeft_ > 0) {
        crouchLeft_ -= dt;
    } else if (advance(Actor::kJumpSpeed * dt)) {
        doing_ = Doing::Resting;
    }
}

bool ChaserModel::advance(float distance) {
    const Vec2 way = target_ - position_;
    if (way == Vec2{}) return true;
    const int direction = directionOf(Actor::getAngle(way));
    // direction_ starts at -1, so the first move sets the cone too.
    if (std::exchange(direction_, direction) != direction) cone_.angleIsChanged(angleOfDirection(direction));
    const bool arrives = way.length() <= distance;
    position_ = arrives ? target_ : position_ + way.normalized() * distance;
    return arrives;
}

float ChaserModel::threatTo(Vec2 mouse) const {
    const float berth = doing_ == Doing::Jumping ? kJumpBerth : kBerth;
    const float distance = position_.distanceTo(mouse);
    if (distance >= berth) return 0;
    const float nearness = std::min((berth - distance) / (berth - kCatchRange), 1.0f);
    // With the berth of 40, a distance of 28.5 gives nearness 0.5 and threat 0.075, while 17 is a
    // catch and gives 0.83.
    const float threat = distance <= kCatchRange ? 1 - distance / 100 : 0.3f * nearness * nearness;
    const bool isStill = doing_ == Doing::Resting || doing_ == Doing::Watching || frozen_ ||
                         (doing_ == Doing::Jumping && crouchLeft_ > 0);
    return isStill ? threat * kStillThreat : threat;
}

}  // namespace mippo::playtest
