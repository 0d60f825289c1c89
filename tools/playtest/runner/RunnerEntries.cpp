// The runner's bot, pictures and figures.

#include "engine/core/Format.h"
#include "engine/graphics/Renderer.h"
#include "playtest/commands/Bench.h"
#include "playtest/commands/Buildings.h"
#include "playtest/runner/RunnerPlayer.h"
#include "runner/course/RunnerObstaclesManager.h"
#include "runner/hero/RunnerVod.h"
#include "runner/hud/RunnerGuiManager.h"
#include "services/Utils.h"
#include "ui/GameoverScene.h"
#include "ui/alerts/ReviveAlert.h"

namespace mippo::playtest {
namespace {

constexpr double kLongestRunSeconds = 240;

bool isRunning(Driver& driver) { return driver.sceneName() == "RunnerScene"; }

Outcome playRun(Driver& driver, int /*attempt*/) {
    // Gives each pair of seed and level its own chances, as long as the level's index stays below
    // `kLevelCount`.
    RunnerPlayer player(driver, driver.options().seed * kLevelCount + runnerLevelIndex());
    const double deadline = driver.seconds() + kLongestRunSeconds;
    const RunnerGuiManager& hud = runnerHud();
    while (!stage().isChangingScene()) {
        if (driver.seconds() > deadline) throw Failure("the run does not end");
        // The offer is tapped only once its container has no actions running. Until then the
        // player goes on stepping, which is also what lets the frames pass.
        const ReviveAlert* offer = hud.getLives() == 0 ? driver.find<ReviveAlert>() : nullptr;
        offer && offer->container->runningActionCount() == 0 ? driver.tap(*offer->mainButton) : player.step();
    }
    // The HUD counts coins, so they are turned back into cheeses before the subtraction. Lives and
    // coins are both read before the wait for the next scene, as the run left them.
    const int missed = RunnerObstaclesManager::_instance->coinCount() - hud.getCoins() / kCoinsPerCheese;
    const std::string remark = format("lives=%d missed-cheese=%d", hud.getLives(), missed);

    driver.waitForScene("GameoverScene");
    const GameoverScene& results = *driver.find<GameoverScene>();
    // Anything short of three stars means that a pattern asks more than a hand can do.
    return {.won = results.won && results.starCount == kMaxStars, .stars = results.starCount, .remark = remark};
}

/// A level, played until `isReady`.
Picture playedUntil(std::string name, int level, std::function<bool()> isReady) {
    return {std::move(name), format("level %d", level), [isReady = std::move(isReady)](Driver& driver) {
                // With no error the moves keep to their planned moments, whatever the seed.
                // Leaving the runner scene ends the loop too, so a moment that never comes cannot
                // hold it up once the run is over.
                RunnerPlayer player(driver, 1, 0);
                while (!isReady() && isRunning(driver)) player.step();
            }};
}

Picture midMove(std::string name, int level, std::string frame) {
    return playedUntil(std::move(name), level,
                       [frame = std::move(frame)] { return RunnerVod::getInstance()->sprite->frameName() == frame; });
}

void measure(Driver& driver) {
    constexpr int kLongGardenRun = 11011;
    constexpr int kFramesPerDrawing = 10;
    driver.launch();
    figure("runner, load", millisecondsOf([&] { driver.startLevel(kLongGardenRun); }), "ms");

    // Overwritten at each step, so what remains is the time of the frame in which the run stopped
    // being pending.
    double lastFrame = 0;
    while (RunnerObstaclesManager::_instance->isRunPending()) lastFrame = millisecondsOf([&] { driver.step(); });
    figure("runner, laying out", lastFrame, "ms", 8);

    RunnerPlayer player(driver, 1, 0);
    std::vector<double> updates, drawings;
    int drawCalls = 0;
    while (!stage().isChangingScene()) {
        const long before = driver.frames();
        const double spent = millisecondsOf([&] { player.step(); });
        // A gesture takes several frames within one step, so its time is shared out: 3 ms over 6
        // frames counts as 0.5.
        updates.push_back(spent / static_cast<double>(driver.frames() - before));
        // Draws after every tenth step, which is not every tenth frame, and not once the scene has
        // begun to change.
        if (updates.size() % kFramesPerDrawing != 0 || stage().isChangingScene()) continue;
        drawings.push_back(millisecondsOf([&] { driver.draw(); }));
        drawCalls = std::max(drawCalls, renderer().drawCalls());
    }
    figure("runner, update", percentile(updates, 0.5), "ms a frame", 1);
    figure("runner, update in the worst frame of 100", percentile(updates, 0.99), "ms");
    figure("runner, drawing", percentile(drawings, 0.5), "ms a frame");
    figure("runner, draw calls", drawCalls, "at most", 25);
}

// Two kinds of picture are mixed here: those from `playedUntil` and `midMove` have a player who
// stops at a given moment, while the paused and revive ones are scripts that start a level and let
// it run with nobody playing.
const Register kEntries{
    Bot{.name = "runner",
        .levels = [] { return buildingLevels(LevelMode::Runner); },
        .recognises = isRunning,
        .play = playRun},
    Opener{"RunnerScene", [](Driver& driver, std::optional<int> level) { driver.startLevel(level.value_or(1101)); },
           false},
    playedUntil("runner-lesson", 1071, [] { return utils().isTutorialFreeze(); }),
    midMove("runner-house-jump", 3011, "mippo_jump_09.png"),
    midMove("runner-garden-slide", 5011, "mippo_slide_08.png"),
    midMove("runner-mouse-house-sprint", 4031, "mippo_fast_12.png"),
    Picture{"runner-paused", "level 1101\nwait 9\nback\nwait 1"},
    Picture{"runner-revive", "level 1101\nwait 60"},
    BenchGroup{"runner", measure},
};

}  // namespace
}  // namespace mippo::playtest
