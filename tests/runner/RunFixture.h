#pragma once

#include "playtest/runner/RunnerPlayer.h"
#include "runner/course/RunnerObstaclesManager.h"
#include "runner/hero/RunnerVod.h"
#include "runner/hud/RunnerGuiManager.h"
#include "services/Services.h"
#include "support/Fixtures.h"

namespace mippo {

using playtest::RunnerMove;
using playtest::RunnerPlayer;

/// The launched game, with the means to set up a run.
class RunTest : public GameTest {
protected:
    /// Levels past the lessons, one of each theme.
    static constexpr int kHouse = 10, kGarden = 32, kMouseHouse = 33;

    explicit RunTest(playtest::Options options = {}) : GameTest(std::move(options)) {}

    static RunnerVod& hero() { return *RunnerVod::getInstance(); }
    static RunnerObstaclesManager& course() { return *RunnerObstaclesManager::_instance; }
    static int lives() { return runnerHud().getLives(); }
    static float worldSpeed() { return runnerData().GetSlowMotionValue(); }

    /// Chooses a card of that power for the coming level, also one that the game does not deal.
    static void choose(Card card, int power) {
        std::erase_if(utils().cards, [card](const CardDetails& dealt) { return dealt.id == idOf(card); });
        utils().cards.push_back({.id = idOf(card), .baseValue = power});
        Utils::setCardLevel(idOf(card), 1);
        utils().addCurCards(idOf(card));
    }

    void start(int levelIndex) { driver.startLevel(Utils::levelAt(levelIndex, LevelMode::Runner)); }

    /// Leaves the hero running, with the level's own obstacles too far off ever to be met.
    void startClear(int levelIndex = kHouse) {
        start(levelIndex);
        course().layOutRun(1e6f);
        until([] { return course().started; });
    }

    /// Puts what the tag stands for that far ahead of the hero.
    static RunnerObstacle& put(std::string_view tag, float ahead, int lane = kLaneCount) {
        RunnerObstacle* obstacle = course().CreateObstacleByName(lane, tag, RunnerVod::kRunX + ahead, 0);
        if (!obstacle) throw playtest::Failure("no definition has the tag " + std::string(tag));
        return *obstacle;
    }

    /// Has the hero touch it now.
    static RunnerObstacle& touch(std::string_view tag) {
        RunnerObstacle& obstacle = put(tag, 5000);
        RunnerGameEvent::EventVodCollidedWithObject.send(&obstacle);
        return obstacle;
    }

    void perform(RunnerMove move, const RunnerObstacle* target = nullptr) {
        RunnerPlayer(driver, 1).perform(move, target);
    }

    void until(const std::function<bool()>& condition, float seconds = 30) {
        if (!driver.runUntil(condition, seconds)) throw playtest::Failure("waited in vain");
    }
    void untilState(HeroState state) {
        until([state] { return hero().state == state; });
    }
};

}  // namespace mippo
