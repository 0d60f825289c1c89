/*
 * Carries whatever scrolls towards the hero from its table row to its removal. `build` copies a
 * kind's row into the obstacle and makes its sprites; `_update` then runs the hooks around the
 * move and reports whether it is dead, and `_destroy` takes it out. The sprites are remembered in
 * one list, which both animating and hiding go through. Obstacles triggered by distance check it
 * in the hook before the move, and pausing arrives by event instead of through `_update`.
 */
#include "runner/obstacles/RunnerObstacle.h"

#include <algorithm>

#include "engine/scene/Stage.h"
#include "runner/Pausing.h"
#include "runner/data/RunnerGameData.h"
#include "runner/hud/RunnerGuiManager.h"
#include "runner/scenery/RunnerBackgroundManager.h"
#include "services/Utils.h"

namespace mippo {
namespace {

constexpr float kLaneY[kLaneCount] = {400, 350, 275, 200, 142, 110, 50};
// `row_` points here until `build` finds a row, so `row()` and `playSound` work without one.
constexpr ObstacleKind kNoKind{};
constexpr std::string_view kFirstFrameEnding = "01.png";
constexpr float kSmashFrameSeconds = 0.05f;
/// Distances are measured from this x of the window, about where the hero's back is.
constexpr float kDistanceOrigin = 150;

}  // namespace

RunnerObstacle::RunnerObstacle(std::string typeName, int laneNumber)
    : name(std::move(typeName)), lane(laneNumber), row_(&kNoKind), creationSpeed_(runnerData().GetCurrentSpeed()) {
    setPosition({kUnknown, kUnknown});
    setTag(runner_tag::kObstacle);
    subscribeTo({RunnerGameEvent::EventPauseGame});
}

bool RunnerObstacle::breaksOnTap() const {
    return destructible && !IsBonus() && obstacleClass != ObstacleClass::SlideThrough && collisionSprite();
}

Rect RunnerObstacle::tapArea() const {
    const Sprite* body = collisionSprite();
    if (!body) return {};
    const Size size = getObstacleSize();
    // `worldPosition` is the sprite's anchor point, so the anchor's share of the size leads back
    // to the lower-left corner: 100 by 80 at (600, 200) with anchor (0.5, 0) starts at (550, 200).
    return {worldPosition - Vec2{size.width * body->anchor().x, size.height * body->anchor().y}, size};
}

Gesture RunnerObstacle::passingGesture() const {
    // A table is climbed with a jump.
    if (walkable) return Gesture::SwipeUp;
    switch (obstacleClass) {
        case ObstacleClass::Jump:
        case ObstacleClass::Stumble: return Gesture::SwipeUp;
        case ObstacleClass::Slide:
        case ObstacleClass::SlideThrough: return Gesture::SwipeDown;
        case ObstacleClass::Sprint: return Gesture::SwipeRight;
        case ObstacleClass::None: break;
    }
    return breaksOnTap() ? Gesture::Tap : Gesture::None;
}

// The name must match a row exactly, case included. Otherwise the kind is drawn at random from the
// theme's list, which must not be empty; a second call may draw another kind.
int RunnerObstacle::kindFromName(const ObstacleFamily& family) const {
    const auto named = std::ranges::find(family.kinds, name, &ObstacleKind::name);
    if (named != family.kinds.end()) return named->kind;
    const std::vector<int>& choices = family.byTheme[runnerThemeIndex()];
    return choices[Utils::randVal(0, static_cast<int>(choices.size()) - 1)];
}

bool RunnerObstacle::build(const ObstacleFamily& family, int kindNumber) {
    kind = kindNumber;
    const auto found = std::ranges::find(family.kinds, kind, &ObstacleKind::kind);
    if (found == family.kinds.end()) return false;

    // This points into the family's table, which must therefore outlive the obstacle. When no row
    // is found, only `kind` has changed.
    row_ = &*found;
    type = row_->type;
    obstacleClass = family.obstacleClass;
    walkable = row_->walkable;
    exemptions = row_->exemptions;
    hasFront = row_->hasFront;
    xOffset_ = row_->xOffset;
    // The front part is made by name, so a drawn kind must take its own.
    if (hasFront) name = row_->name;
    setY(row_->y);

    ObstaclePicture main = row_->main;
    if (main.frame.empty()) main.frame = row_->frameByTheme[runnerThemeIndex()];
    addMainPicture(main, row_->collides);
    for (const ObstaclePicture& picture : row_->others) {
        if (!picture.frame.empty()) addPicture(picture);
    }
    return true;
}

Sprite* RunnerObstacle::addPicture(const ObstaclePicture& picture) {
    Sprite* sprite = addChild(make<Sprite>(picture.frame), picture.behind ? -1 : 0);
    sprite->placeAt(picture.offset, picture.anchor);
    parts_.push_back({sprite, picture});
    return sprite;
}

Sprite* RunnerObstacle::addMainPicture(const ObstaclePicture& picture, bool collides) {
    mainSprite_ = addPicture(picture);
    if (collides) mainSprite_->setTag(runner_tag::kCollisionSprite);
    return mainSprite_;
}

Ref<Animate> RunnerObstacle::frameRun(const ObstaclePicture& picture, float frameSeconds, Playing playing) {
    // For "fire_01.png" with 8 frames, the stem is "fire_" and the pattern "fire_%02d.png" runs
    // from 1 to 8.
    const std::string stem(picture.frame.substr(0, picture.frame.size() - kFirstFrameEnding.size()));
    return animate(Utils::loadAnim(stem + "%02d.png", 1, picture.frames, frameSeconds, static_cast<int>(playing)));
}

void RunnerObstacle::playPictures(float frameSeconds, Playing playing) {
    for (const auto& [sprite, picture] : parts_) {
        if (picture.frames > 0) sprite->run(frameRun(picture, frameSeconds, playing));
    }
}

void RunnerObstacle::playSound() const {
    if (!row_->sound.empty()) Utils::playSound(row_->sound);
}

void RunnerObstacle::smash() {
    // A card that is not chosen counts as -1; the cards' powers allow for that.
    const int pay =
        utils().hasCard(Card::BoxCheese) + utils().hasCard(Card::MoreBoxCheese) + utils().hasCard(Card::MostBoxCheese);
    // With none of the three cards chosen the sum is -3, and this test keeps it from lowering the
    // bonus.
    if (pay > 0) runnerHud().addBonusCoins(pay);
    wasHit = true;
    playPictures(kSmashFrameSeconds, Playing::Once);
    playSound();
}

// The order matters: `OnUpdate` still sees the last position, while `worldPosition` is refreshed
// after the move, so that `OnPostUpdate` and `tapArea` work with the new one. Only a scrolling
// obstacle is moved.
bool RunnerObstacle::_update(float dt, float x) {
    OnUpdate(dt);
    if (state == State::Scrolling) setX(x + xOffset_);
    if (!shown_ && !IsDead() && this->x() < windowSize().width) {
        shown_ = true;
        OnShowed();
    }
    if (mainSprite_) worldPosition = toWorld(mainSprite_->position());
    OnPostUpdate(dt);
    return IsDead();
}

// The state changes after `OnDestroy`, so an override that called `_destroy` again would recurse
// without end.
void RunnerObstacle::_destroy() {
    if (isDestroyed()) return;
    OnDestroy();
    state = State::Destroyed;
}

void RunnerObstacle::OnDestroy() {
    for (const Part& part : parts_) {
        part.sprite->stopAllActions();
        part.sprite->setVisible(false);
    }
    dead_ = true;
}

void RunnerObstacle::OnEventCallback(RunnerGameEvent* event) {
    if (event != &RunnerGameEvent::EventPauseGame) return;
    // Each event flips the flag: the first pauses, the second resumes.
    gamePaused_ = !gamePaused_;
    setPausedWithChildren(*this, gamePaused_);
}

Sprite* RunnerObstacle::collisionSprite() const {
    return dynamic_cast<Sprite*>(childByTag(runner_tag::kCollisionSprite));
}

Size RunnerObstacle::getObstacleSize() const {
    return mainSprite_ ? RunnerBackgroundManager::zoomedSize(*mainSprite_) : Size{};
}

float RunnerObstacle::tableTop() const { return 0.75f * mainSprite_->height() + 60; }

// A creation speed of 400 with slow motion at 1 and a factor of 0.5 gives 600.
float RunnerObstacle::GetSpeed() const { return creationSpeed_ * (runnerData().GetSlowMotionValue() + speedFactor); }

void RunnerObstacle::_adjustPositionByFloor() {
    // Lanes count from 1, so lane 3 stands at 275. A lane outside the table leaves the height as
    // it was.
    if (lane >= 1 && lane <= kLaneCount) setY(kLaneY[lane - 1]);
}

bool RunnerObstacleTemporized::build(const ObstacleFamily& family, int kindNumber) {
    if (!RunnerObstacle::build(family, kindNumber)) return false;
    setDistanceToPlayer(row().emitDistance);
    setDistanceSoundToPlayer(row().soundDistance);
    return true;
}

void RunnerObstacleTemporized::OnUpdate(float /*dt*/) {
    if (hasReached(emitDistance_)) OnEmit();
    if (hasReached(soundDistance_)) OnEmitSound();
}

/// True once: it then clears the distance.
bool RunnerObstacleTemporized::hasReached(float& distance) const {
    // An unset distance must be ruled out first, or its -1 would count as reached once x fell
    // below 149.
    if (distance == kNoDistance || !mainSprite()) return false;
    const float worldX = toWorld(mainSprite()->position()).x;
    // A distance of 300 is not reached at x 460, where 310 remain, but is at 440, where 290 do.
    // Left of the window it no longer triggers.
    if (worldX < 0 || worldX - kDistanceOrigin >= distance) return false;
    distance = kNoDistance;
    return true;
}

void RunnerObstacleTemporized::OnEmitSound() {
    if (!row().warning.empty()) Utils::playSound(row().warning);
}

RunnerObstacleNULL::RunnerObstacleNULL(std::string typeName, int laneNumber)
    : RunnerObstacle(std::move(typeName), laneNumber) {
    // At exactly the window's width it does not yet count as shown.
    setPosition({windowSize().width, 320});
}

}  // namespace mippo
