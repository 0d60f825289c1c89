#include "playtest/runner/RunnerPlayer.h"

#include <optional>

#include "runner/course/RunnerObstaclesManager.h"
#include "runner/hero/RunnerVod.h"
#include "services/Utils.h"

namespace mippo::playtest {
namespace {

constexpr float kSwipeSeconds = 0.1f;
constexpr float kSwipeLength = 90;
/// Clear of the HUD, the toast and anything that a tap could break.
constexpr Vec2 kThumb{120, 330};

struct Answer {
    RunnerMove move;
    /// How far ahead the obstacle's middle is when the finger lifts.
    float lead;
};

/// None for what no move gets past, such as the empty obstacle that a damaged level leaves in place of what it
/// could not make.
std::optional<Answer> answerTo(const RunnerObstacle& obstacle) {
    // A jump lasts a second, and should peak over the obstacle or just before the edge of a table.
    // A sprint that is still on will be over by then.
    const float halfJump = (runnerData().GetCurrentSpeed() - runnerData().GetIncrementSpeed()) / 2;
    if (obstacle.walkable) return Answer{RunnerMove::Jump, halfJump + 100};
    if (obstacle.type == ObstacleType::Lawnmower) return Answer{RunnerMove::Jump, halfJump + 130};
    switch (obstacle.passingGesture()) {
        case Gesture::SwipeUp: return Answer{RunnerMove::Jump, halfJump + 5};
        case Gesture::SwipeDown: return Answer{RunnerMove::Slide, halfJump + 20};
        case Gesture::SwipeRight: return Answer{RunnerMove::Sprint, 360};
        case Gesture::Tap: return Answer{RunnerMove::Tap, 300};
        case Gesture::None: break;
    }
    return std::nullopt;
}

bool runWaitsForPlayer() {
    const int level = runnerLevelIndex();
    return level == lesson::kFirst || level == lesson::kSecond;
}

}  // namespace

RunnerPlayer::RunnerPlayer(Driver& driver, unsigned seed, float errorSeconds)
    : driver_(driver), chance_(seed), errorSeconds_(errorSeconds) {
    drawError();
}

void RunnerPlayer::drawError() { error_ = std::uniform_real_distribution(-errorSeconds_, errorSeconds_)(chance_); }

const RunnerObstacle* RunnerPlayer::nextObstacle() const {
    if (!RunnerVod::getInstance()) return nullptr;
    const RunnerObstacle* nearest = nullptr;
    for (const auto& child : RunnerObstaclesManager::_instance->children()) {
        if (child->x() < RunnerVod::kRunX) continue;
        const auto* obstacle = static_cast<const RunnerObstacle*>(child.get());
        if (obstacle->IsBonus() || obstacle->continuesTable() || answered_.contains(obstacle)) continue;
        if (!answerTo(*obstacle)) continue;
        if (!nearest || obstacle->x() < nearest->x()) nearest = obstacle;
    }
    return nearest;
}

void RunnerPlayer::step() {
    const RunnerObstacle* obstacle = nextObstacle();
    if (!obstacle) return driver_.step();

    const auto [move, lead] = *answerTo(*obstacle);
    const float secondsLeft = (obstacle->x() - RunnerVod::kRunX - lead) / runnerData().GetCurrentSpeed();
    const bool isTime = runWaitsForPlayer() ? utils().isTutorialFreeze() : secondsLeft + error_ <= kSwipeSeconds;
    // One sprint does not prolong another.
    const bool mustWait = move == RunnerMove::Sprint && RunnerVod::getInstance()->state == HeroState::Sprinting;
    if (!isTime || mustWait) return driver_.step();

    answered_.insert(obstacle);
    drawError();
    perform(move, obstacle);
}

void RunnerPlayer::perform(RunnerMove move, const RunnerObstacle* target) {
    const auto swipe = [this](Vec2 direction) {
        driver_.drag(kSwipeSeconds, {kThumb, kThumb + direction * kSwipeLength});
    };
    switch (move) {
        case RunnerMove::Jump: return swipe({0, 1});
        case RunnerMove::Slide: return swipe({0, -1});
        case RunnerMove::Sprint: return swipe({1, 0});
        case RunnerMove::Tap: return driver_.tap(*target->collisionSprite());
    }
}

}  // namespace mippo::playtest
