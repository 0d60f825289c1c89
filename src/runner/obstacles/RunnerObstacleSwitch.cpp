/*
 * Holds both ends of the missile trap: the button on the floor and the missile itself. When the
 * hero comes near, the button plays its pictures and sends a launch event, without touching the
 * missile directly. OnPrepare() places the missile and starts the flight, and OnUpdate() then
 * moves it, tests for a hit and ends the flight. The flags heard_ and hasHit_ belong to one flight
 * and are reset at each launch.
 */
#include "runner/obstacles/RunnerObstacleSwitch.h"

#include "engine/scene/Stage.h"
#include "framework/math/Random.h"
#include "runner/hero/RunnerVod.h"
#include "services/Utils.h"

namespace mippo {
namespace {

enum Kind { kMissile };

constexpr ObstacleKind kKinds[] = {
    {.kind = kMissile,
     .name = "RunnerObstacleSwitchMissile",
     .y = 100,
     .main = {"missile_button_01.png", 6},
     .sound = "sfx_activation.mp3"},
};

const ObstacleFamily kFamily{ObstacleClass::Jump, kKinds, {{{kMissile}, {kMissile}, {kMissile}}}};

constexpr int kMissileFrames = 58;
constexpr float kMissileFrameSeconds = 0.033f;
constexpr int kMissileZ = 150;
constexpr float kMissileSpeed = 1000;
constexpr float kLowY = 120, kHighY = 170, kShadowY = 70;
constexpr float kGoneX = -200;

}  // namespace

RunnerObstacleSwitch::RunnerObstacleSwitch(std::string typeName, int laneNumber)
    : RunnerObstacleTemporized(std::move(typeName), laneNumber) {
    createObstacle(kindFromName(kFamily));
}

void RunnerObstacleSwitch::createObstacle(int kindNumber) {
    // Starts one picture width beyond the right edge: with a window 960 wide and a button 100
    // wide, x is 1060.
    if (build(kFamily, kindNumber)) setX(windowSize().width + getPngWidth());
}

void RunnerObstacleSwitch::OnEmit() {
    if (IsDead() || kind != kMissile) return;
    playPictures(kQuickFrame, Playing::Once);
    RunnerGameEvent::EventLaunchMissile.send();
    playSound();
}

void RunnerObstacleSwitchFire::OnPrepare(int kind) {
    // A launch during a flight is ignored, so the missile never jumps back to its start.
    if (kind != kMissile || flying_) return;
    // The sprites are made at the first launch and reused afterwards; between flights they are
    // only hidden.
    if (!missile_) {
        shadow_ = addFlyingSprite("missile_shadow_");
        missile_ = addFlyingSprite("missile_");
    }
    // An odd draw flies low: 7 gives y 120, while 4 gives y 170. The shadow stays at 70 in both
    // cases.
    low_ = frw::math::random::Range(0, 10) % 2 == 1;
    // The second window width serves as warning time. With a window 960 wide the missile starts at
    // 1920 and needs 0.96 s at 1000 units per second to reach the edge.
    const float startX = 2 * windowSize().width;
    missile_->setPosition({startX, low_ ? kLowY : kHighY});
    shadow_->setPosition({startX, kShadowY});
    heard_ = false;
    hasHit_ = false;
    setFlying(true);
}

Sprite* RunnerObstacleSwitchFire::addFlyingSprite(const std::string& stem) {
    Sprite* sprite = layer_.addChild(make<Sprite>(stem + "01.png"), kMissileZ);
    sprite->run(animate(Utils::loadAnim(stem + "%02d.png", 1, kMissileFrames, kMissileFrameSeconds, -1)));
    return sprite;
}

void RunnerObstacleSwitchFire::setFlying(bool flying) {
    flying_ = flying;
    missile_->setVisible(flying);
    shadow_->setVisible(flying);
}

void RunnerObstacleSwitchFire::OnUpdate(float dt) {
    if (!flying_) return;
    // The test comes before the move, at the position last shown. After a hit the missile flies
    // on, and hasHit_ keeps the event from being sent again.
    if (!hasHit_ && strikesHero()) {
        hasHit_ = true;
        RunnerGameEvent::EventVodCollidedWithObject.send(nullptr);
    }

    const float x = missile_->x() - kMissileSpeed * dt;
    missile_->setX(x);
    shadow_->setX(x);
    // The exchange runs only once x is inside the window, so heard_ stays false until then and the
    // sound plays once per flight.
    if (x < windowSize().width && !std::exchange(heard_, true)) Utils::playSound("sfx_missile_launch.mp3");
    if (x < kGoneX) setFlying(false);
}

bool RunnerObstacleSwitchFire::strikesHero() const {
    RunnerVod* hero = RunnerVod::getInstance();
    // A sliding hero escapes a high missile whatever the boxes say; a low one still has to be
    // tested.
    if (!hero || hero->isCollided() || (!low_ && hero->state == HeroState::Sliding)) return false;

    const Size heroSize = hero->getBoundingScaled();
    // Leads from the hero's position to the lower left corner of his box. It takes him as centred
    // across, but uses the anchor for the height: 100 by 200 with anchor y 0.5 gives (50, 100).
    const Vec2 toCorner{heroSize.width / 2, heroSize.height * hero->sprite->anchor().y};
    const Rect heroBox{hero->getRealPosition() - toCorner, heroSize};
    // The missile's position is relative to its layer, so it is converted to world coordinates
    // before the boxes are compared.
    const Rect missileBox{layer_.toWorld(missile_->position()) - missile_->size().centre(), missile_->size()};
    // The boxes are compared first, and touches() is asked only when they overlap.
    return heroBox.intersects(missileBox) && hero->touches(*missile_);
}

}  // namespace mippo
