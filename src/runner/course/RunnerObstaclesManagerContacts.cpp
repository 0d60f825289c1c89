// Which obstacles the hero touches, gets past or lands on, and which the player taps.

#include "runner/course/RunnerObstaclesManager.h"
#include "runner/hero/RunnerVod.h"

namespace mippo {
namespace {

/// Obstacles to the right of this x of the window are not looked at.
constexpr float kInViewX = 960;
/// Widens the wedge above a table within which the hero counts as on top.
constexpr float kLandingLeeway = 60;

bool isInView(const RunnerObstacle& obstacle) {
    return obstacle.placed && obstacle.worldPosition.x != RunnerObstacle::kUnknown &&
           obstacle.worldPosition.x < kInViewX;
}

/// The hero and one obstacle, in one frame. Boxes are in window points.
class Contact {
public:
    Contact(RunnerVod& hero, RunnerObstacle& obstacle, Sprite& body, Plane plane)
        : hero_(hero),
          obstacle_(obstacle),
          body_(body),
          behind_(plane == Plane::Behind),
          heroBox_(hero.sprite->worldBounds()),
          box_(obstacle.getCollisionBox(body.worldBounds())) {}

    /// Deals with a touch, if there is one.
    void check() {
        const bool touching = box_.intersects(heroBox_) && hero_.touches(body_);
        if (!touching || meet() != Outcome::Passed) hero_.walkRect = heroBox_;
    }

private:
    enum class Outcome { Passed, Met };

    Outcome meet() {
        if (obstacle_.walkable) {
            if (RunnerObstaclesManager::landedOnTop(box_, heroBox_)) {
                standOnIt();
            } else if (heroBox_.bottom() < obstacle_.getHeightWalkable()) {
                return meetSideOfTable();
            }
        }
        if (behind_ && obstacle_.obstacleClass == ObstacleClass::SlideThrough && hero_.state == HeroState::Sliding) {
            obstacle_.Hit();
            return Outcome::Passed;
        }
        if (isAvoided()) return Outcome::Passed;
        if (!obstacle_.collided) collide();
        return Outcome::Met;
    }

    Outcome meetSideOfTable() {
        if (behind_ && obstacle_.exemptions && hero_.state == HeroState::Jumping) return Outcome::Passed;
        if (hero_.walkRect.left() == RunnerVod::kUnset) {
            collide();
        } else if (cameFromAbove() || (behind_ && (obstacle_.continuesTable() || hero_.onWalkable))) {
            standOnIt();
        } else {
            if (behind_ && obstacle_.shouldJumpOnIt()) hero_.walkable = &obstacle_;
            collide();
        }
        return Outcome::Met;
    }

    /// Whether he was on top half-way through his last step.
    bool cameFromAbove() const {
        const Rect halfway{(hero_.walkRect.origin + heroBox_.origin) / 2, heroBox_.size};
        return RunnerObstaclesManager::landedOnTop(box_, halfway);
    }

    bool isAvoided() const {
        switch (obstacle_.obstacleClass) {
            case ObstacleClass::Jump: return obstacle_.exemptions && hero_.isAirborne();
            case ObstacleClass::Stumble: return obstacle_.exemptions && hero_.isAirborne() && behind_;
            case ObstacleClass::Slide: return obstacle_.exemptions && hero_.state == HeroState::Sliding;
            case ObstacleClass::Sprint:
                return hero_.state == HeroState::Sprinting &&
                       heroBox_.centre().x > box_.centre().x + box_.size.width / 4;
            default: return false;
        }
    }

    void standOnIt() {
        obstacle_.collided = true;
        hero_.walkable = &obstacle_;
    }

    void collide() {
        obstacle_.isSwitcher() ? obstacle_.OnEmit() : RunnerGameEvent::EventVodCollidedWithObject.send(&obstacle_);
        obstacle_.collided = true;
    }

    RunnerVod& hero_;
    RunnerObstacle& obstacle_;
    Sprite& body_;
    const bool behind_;
    const Rect heroBox_;
    const Rect box_;
};

bool isTappedAt(const RunnerObstacle& obstacle, Vec2 tap) {
    return obstacle.breaksOnTap() && !obstacle.IsDead() && !obstacle.wasHit && obstacle.tapArea().contains(tap);
}

}  // namespace

void RunnerObstaclesManager::update(float dt) {
    if (started && enabled) _updateObstacles(dt);
}

void RunnerObstaclesManager::_updateObstacles(float /*dt*/) {
    RunnerVod* hero = RunnerVod::getInstance();
    if (!hero) return;
    checkLayer(*this, Plane::Behind, *hero);
    checkLayer(*frontLayer, Plane::Front, *hero);
}

void RunnerObstaclesManager::checkLayer(const Node& layer, Plane plane, RunnerVod& hero) {
    for (int index = static_cast<int>(layer.children().size()) - 1; index >= 0; --index) {
        Node* child = layer.children()[index];
        if (child->tag() != runner_tag::kObstacle) continue;
        auto& obstacle = static_cast<RunnerObstacle&>(*child);
        if (!isInView(obstacle) || obstacle.isDestroyed() || obstacle.IsDead()) continue;

        if (plane == Plane::Behind && scene) guide_.introduce(obstacle, index, *scene);
        Sprite* body = obstacle.collisionSprite();
        if (!body || !obstacle.isSpriteCollidable(*body) || obstacle.wasHit || obstacle.collided) continue;
        if (guide_.stopBefore(obstacle, *body, plane, hero) || hero.isCollided()) continue;
        Contact(hero, obstacle, *body, plane).check();
    }
}

void RunnerObstaclesManager::OnEventCallback(RunnerGameEvent* event) {
    if (event != &RunnerGameEvent::EventClicked || _instance != this) return;
    const Vec2 tap = RunnerVod::getInstance()->tapPosition;
    for (const Obstacles* list : allLists()) {
        for (RunnerObstacle* obstacle : *list) {
            if (!isTappedAt(*obstacle, tap)) continue;
            // Asked whatever the list, since breaking anything ends a lesson's wait for a tap; a cheese cell may
            // make a box. Only the obstacles of the main list are held back before the first lesson's tap.
            if (guide_.acceptsTap() || list != &mainList_) obstacle->Hit();
        }
    }
}

bool RunnerObstaclesManager::landedOnTop(const Rect& lower, const Rect& upper) {
    const float halfWidths = (lower.size.width + upper.size.width + kLandingLeeway) / 2;
    const float halfHeights = (lower.size.height + upper.size.height) / 2;
    const Vec2 apart = upper.centre() - lower.centre();
    return halfWidths * apart.y > halfHeights * std::abs(apart.x);
}

}  // namespace mippo
