#include <thread>

#include "maze/GameScene.h"
#include "playtest/commands/Bench.h"
#include "playtest/maze/MazeBot.h"
#include "services/Utils.h"

namespace mippo::playtest {
namespace {

constexpr double kMostLoadMilliseconds = 200;
constexpr std::chrono::milliseconds kLoadingOverlayTime{900};
constexpr std::chrono::microseconds kFrameTime{16'667};
constexpr LevelId kCrowdedLevel = 12052;

GameScene& maze(Driver& driver) { return *driver.scene().childOfType<GameScene>(); }

using Moment = std::function<bool(const GameScene&)>;

// Tells whether the moment came before the bot finished the level. The bot's loop offers no way to
// stop it, so the frame hook throws a private type that is caught here.
bool playsInto(Driver& driver, LevelId level, const Moment& moment) {
    struct Reached {};
    driver.startLevel(level);
    // Held, because the bot may play on to the results scene while the hook still reads the maze.
    const Ref<GameScene> scene = &maze(driver);
    driver.afterEachFrame([&] {
        if (moment(*scene)) throw Reached{};
    });
    bool reached = false;
    try {
        registered<Bot>("maze").playCarelessly(driver);
    } catch (const Reached&) {
        reached = true;
    }
    // The hook refers to this function's locals, so it has to go before they do.
    driver.afterEachFrame({});
    return reached;
}

/// Lets the careless bot play, from that level on, until the moment has come.
std::function<void(Driver&)> playUntil(LevelId firstLevel, const Moment& moment, float thenSeconds) {
    // Captures copies, since the function is stored and runs long after playUntil() has returned.
    return [=](Driver& driver) {
        for (const LevelId level : bakedMazes()) {
            // A level that ends without the moment gives way to the next baked one.
            if (level >= firstLevel && playsInto(driver, level, moment)) return driver.wait(thenSeconds);
        }
        throw Failure("the moment for the picture never came");
    };
}

const Mouse& mouseOf(const GameScene& scene) { return *scene.gameManager->mouse; }

// Leaves out the hints shown while the level is still held at its opening.
bool isHintedInPlay(const GameScene& scene) { return scene.tutorialAlert && !scene.gameManager->openingHold; }
bool isPouncedAt(const GameScene& scene) { return mouseOf(scene).other && mouseOf(scene).other->jumping; }
bool isCaught(const GameScene& scene) { return mouseOf(scene).catching; }
bool isOfferedRevive(const GameScene& scene) { return scene.reviveAlert != nullptr; }
bool isWellOnHisWay(const GameScene& scene) {
    // Some big cheese is gone and more than five legs are still queued, so the picture shows both
    // progress and a long path.
    return mouseOf(scene).bigCheeseEaten > 0 && mouseOf(scene).dotQueue.size() > 5;
}

void measure(Driver& driver) {
    driver.open("MenuScene");
    // As the loading overlay does: the sheets load behind it while it spins, in real time.
    Utils::loadTexturesInBackground(SheetKind::Maze);
    const auto overlayEnd = std::chrono::steady_clock::now() + kLoadingOverlayTime;
    // Runs by the real clock and sleeps between frames, so the background loading gets as much
    // time as it would behind the overlay.
    while (std::chrono::steady_clock::now() < overlayEnd) {
        driver.step();
        driver.draw();
        std::this_thread::sleep_for(kFrameTime);
    }

    std::vector<double> loads;
    for (const LevelId level : bakedMazes()) {
        loads.push_back(millisecondsOf([&] {
            driver.show(GameScene::createScene(level));
            // The first draw belongs to the load, so work put off until then is timed too.
            driver.draw();
        }));
    }
    // Reported apart from the median because only this load directly follows the overlay.
    figure("maze, first load, after the loading overlay", loads.front(), "ms", kMostLoadMilliseconds);
    figure("maze, median load", percentile(loads, 0.5), "ms", kMostLoadMilliseconds);
    figure("maze, slowest load", std::ranges::max(loads), "ms", kMostLoadMilliseconds);

    // Plays on to a level with a long path drawn and measures at once, so that the figures are
    // those of a maze in full swing.
    playUntil(kCrowdedLevel, isWellOnHisWay, 0)(driver);
    frameFigures(driver, "maze");
}

const Register kEntries{
    Opener{"GameScene", [](Driver& driver, std::optional<int> level) { driver.startLevel(level.value_or(1012)); }},
    Picture{"maze-opening-shade", "level 2012\nwait 1"},
    Picture{"maze-hint-pair", "level 1092\nwait 1"},
    Picture{"maze-hint-tube", "level 1032\nwait 1"},
    Picture{"maze-hint-tube-exit", "", playUntil(1032, isHintedInPlay, 1)},
    Picture{"maze-hint-exit", "", playUntil(1012, isHintedInPlay, 1)},
    Picture{"maze-path", "", playUntil(1062, isWellOnHisWay, 0)},
    Picture{"maze-pounce", "", playUntil(5012, isPouncedAt, 0.35f)},
    Picture{"maze-fight", "", playUntil(5012, isCaught, 1)},
    Picture{"maze-revive", "", playUntil(5012, isOfferedRevive, 1)},
    Picture{"maze-paused", "level 3012\nwait 3\nback\nwait 1"},
    BenchGroup{"maze", measure},
};

}  // namespace
}  // namespace mippo::playtest
