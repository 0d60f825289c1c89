// What the hero stands on, and the cat that follows him up and down.

#include "engine/action/Actions.h"
#include "runner/data/RunnerGameData.h"
#include "runner/hero/RunnerVod.h"
#include "runner/obstacles/RunnerObstacle.h"
#include "services/Utils.h"
#include "services/text/Format.h"

namespace mippo {
namespace {

constexpr float kFallOutY = -100;
/// Nearly the height of a table, so that he does not float down from its end.
constexpr float kDropOffTable = 55;
constexpr float kCatDistance = 140;
constexpr int kCatStrideFrames = 18;

/// Every fourth stride is a swipe at the hero.
Ref<Animation> catAnimation() {
    std::vector<std::string> names;
    for (const char* stride : {"run", "run", "run", "run2"}) {
        for (int number = 1; number <= kCatStrideFrames; ++number) {
            names.push_back(formatText("zorv_%s_%02d.png", stride, number));
        }
    }
    return Utils::loadAnim(names, runnerData().GetParameterFloat("vod_animation_run_speed"), -1);
}

float standingHeightOn(const RunnerObstacle& table) { return table.getHeightWalkable() + 1; }

}  // namespace

Node* RunnerVod::getZorv() {
    zorvNode->removeAllChildren();
    zorvSprite = zorvNode->addChild(make<Sprite>("zorv_run_01.png"));
    zorvSprite->placeAt({-kCatDistance, 0}, kFeetAnchor);
    zorvSprite->run(animate(catAnimation()));
    zorvNode->setVisible(false);
    zorvNode->setPosition({-sprite->width() / 2, kGroundY});
    return zorvNode;
}

void RunnerVod::postupdate(float dt) {
    const float groundY = std::trunc(followWalkable().value_or(floorHeight));
    if (y() < groundY) {
        setY(groundY);
        fallSpeed = 0;
        if (isAirborne()) replayQueuedMove();
    }
    if (y() < kFallOutY) EndGame();
    moveCat(groundY, dt);
}

/// The height of the table that carries him in this frame, if one does.
std::optional<float> RunnerVod::followWalkable() {
    if (overHole || !walkable || walkable->isDestroyed()) return {};
    Node* top = walkable->childByTag(runner_tag::kCollisionSprite);
    if (!top) return {};
    if (!dynamic_cast<Sprite*>(top)) {
        dropWalkable();
        return {};
    }
    if (std::exchange(walkSprite, top) != top) walkTop = kUnset;

    float feetY = y();
    if (!onWalkable && isAirborne()) {
        feetY += heroFootOffset(state == HeroState::Falling ? HeroMove::Fall : HeroMove::JumpUp);
    }
    if (feetY > standingHeightOn(*walkable)) return {};
    const bool stillOverIt = sprite->worldBounds().left() <= walkable->worldBounds().right();
    return stillOverIt ? standOnWalkable() : stepOffWalkable();
}

std::optional<float> RunnerVod::standOnWalkable() {
    if (state == HeroState::Jumping) return {};
    fallSpeed = 0;
    onWalkable = true;
    if (walkTop == kUnset) {
        walkTop = standingHeightOn(*walkable);
        // A piece that he brushes while dying or coming round must not break that off: the revival has been paid for.
        const bool busy = state == HeroState::Sliding || state == HeroState::Recovering || state == HeroState::Dead;
        if (!isRunning() && !busy) Run(true);
    }
    return walkTop;
}

std::optional<float> RunnerVod::stepOffWalkable() {
    fallSpeed = 0;
    if (walkable->nextPiece) {
        walkable = walkable->nextPiece;
        return standingHeightOn(*walkable);
    }
    onWalkable = false;
    extraDrop += kDropOffTable;
    dropWalkable();
    return {};
}

void RunnerVod::dropWalkable() {
    walkTop = kUnset;
    walkable = nullptr;
    if (state != HeroState::Falling) Fall();
}

void RunnerVod::moveCat(float groundY, float dt) {
    if (!isAirborne()) zorvFallSpeed += gravity * dt;
    float catY = zorvNode->y();
    if (catY < groundY && zorvState == CatState::Grounded) {
        zorvFallSpeed = kJumpSpeed;
        zorvState = CatState::Rising;
    }
    catY -= zorvFallSpeed * dt;
    if (zorvFallSpeed > 0 && zorvState == CatState::Rising) zorvState = CatState::Falling;
    if (catY < groundY && zorvState != CatState::Rising) {
        zorvState = CatState::Grounded;
        zorvFallSpeed = 0;
        catY = groundY;
    }
    zorvNode->setPosition({x(), catY});
}

}  // namespace mippo
