// The two ways out of a run, and what they pay.

#include "engine/Engine.h"
#include "runner/course/RunnerObstaclesManager.h"
#include "runner/data/Analytics.h"
#include "runner/hero/RunnerVod.h"
#include "runner/hud/RunnerGuiManager.h"
#include "services/Counters.h"
#include "ui/GameoverScene.h"

namespace mippo {
namespace {

constexpr float kWalkOutSeconds = 3;
constexpr float kBeyondWindow = 150;

void showResults(const LevelResult& result) { stage().replace(GameoverScene::createScene(result), moveInFromLeft()); }

}  // namespace

/// Books the run's length, won or lost; false when the run has been closed before.
bool RunnerVod::closeRun() {
    if (std::exchange(ended_, true)) return false;
    // The scene lives on while the results move in, but its sheets do not.
    runnerData().Stop();
    utils().lastRunMeters = static_cast<int>(runnerHud().timer().getInitialTimer() / RunnerGuiTimer::kPointsPerMetre);
    addToCount(keys::kMeters, utils().lastRunMeters);
    return true;
}

void RunnerVod::EndGame() {
    if (!closeRun()) return;
    reportRunnerEvent("RunnerRevive", {{"meters", std::to_string(utils().lastRunMeters)}});
    utils().updateTextures(SheetKind::Menus);
    scheduler().setTimeScale(1);
    showResults({});
    Utils::stopAllSound();
    utils().playMusic("LOSE.mp3", false);
}

void RunnerVod::walkOutSideScreen() {
    state = HeroState::WalkingOut;
    Run(false);
    run(sequence(moveTo(kWalkOutSeconds, {windowSize().width + kBeyondWindow, y()}), call([this] { gotoWinScene(); })));
}

LevelResult RunnerVod::resultOfWin() {
    const RunnerGuiManager& hud = runnerHud();
    const bool unhurt = hud.getLives() == kRunnerLives;
    const bool tookAllCheese = hud.getCoins() == kCoinsPerCheese * RunnerObstaclesManager::_instance->coinCount();
    const int stars = 1 + (unhurt ? 1 : 0) + (tookAllCheese ? 1 : 0);
    return {.won = true,
            .stars = stars,
            .gotLetter = hud.hasGotLetter(),
            .reward = stars * utils().cardBonus(Card::CheesePerStar) + hud.getCoins() + hud.getBonusCoins()};
}

void RunnerVod::gotoWinScene() {
    if (!closeRun()) return;
    const LevelResult result = resultOfWin();
    Utils::stopMusic();
    Utils::stopAllSound();
    reportRunnerEvent("RunnerSuccess", {{"stars", std::to_string(result.stars)}});
    showResults(result);
}

}  // namespace mippo
