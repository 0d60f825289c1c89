// The game as a player meets it: whole frames on every screen and in every mode, changes of screen, launch and memory.
#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <map>
#include <thread>

#include "engine/graphics/Texture.h"
#include "playtest/bench/BareQuads.h"
#include "playtest/commands/Bench.h"
#include "playtest/driver/Script.h"
#include "playtest/screens/MapTouches.h"
#include "services/Services.h"

namespace mippo::playtest {
namespace {

// Whole frames are judged in bare quads, which scale with the machine; the limits on logic,
// changes and launch are real milliseconds.
constexpr double kMostQuadsAFrame = 8;
constexpr double kMostLogicMilliseconds = 4;
constexpr double kLongestChangeMilliseconds = 200;
constexpr double kLongestLaunchMilliseconds = 500;
constexpr double kMostMegabytes = 300;

/// Draws and times every frame while it exists, keeping the frames of each screen apart. While sheets load in the
/// background it keeps to a display's pace, as they have the time of the frames on a player's screen.
class FrameLog {
public:
    // The callback holds a pointer to this log, so the log must not be copied or moved, and the
    // driver must outlive it. Drawing comes before the pause, which keeps the pause out of the
    // recorded times.
    explicit FrameLog(Driver& driver) : driver_(driver) {
        driver_.afterEachFrame([this] {
            record();
            keepPace();
        });
    }
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;
    // Puts an empty callback in place, so that later frames do not call a log that is gone.
    ~FrameLog() { driver_.afterEachFrame({}); }

    void print(double quadMilliseconds) const {
        for (const auto& [name, screen] : screens_) {
            // With a quad of 0.5 ms, a frame of 4 ms counts as 8 quads and just meets the target.
            figure(name + ", 99 % of whole frames", percentile(screen.whole, 0.99) / quadMilliseconds, "bare quads",
                   kMostQuadsAFrame);
            figure(name + ", 99 % of game logic", percentile(screen.logic, 0.99), "ms", kMostLogicMilliseconds);
            figure(name + ", longest frame of its coming on", screen.longestChange, "ms", kLongestChangeMilliseconds);
        }
    }

private:
    struct Screen {
        std::vector<double> whole;
        std::vector<double> logic;
        double longestChange = 0;
    };

    void keepPace() {
        constexpr auto kFrameTime = std::chrono::microseconds(16'667);
        const auto now = std::chrono::steady_clock::now();
        // A frame that ends 5 ms after the last one sleeps for the remaining 11.7 ms or so. When
        // nothing is loading there is no wait, and frames follow each other at full speed.
        if (Utils::isLoadingTexturesInBackground() && now < lastFrame_ + kFrameTime)
            std::this_thread::sleep_until(lastFrame_ + kFrameTime);
        // Read again after the sleep, so that the next frame's time counts from the end of this
        // one.
        lastFrame_ = std::chrono::steady_clock::now();
    }

    void record() {
        const double logic = driver_.takeLogicMilliseconds();
        const double whole = logic + millisecondsOf([this] { driver_.draw(); });
        const bool changing = stage().isChangingScene();
        // The exchange stores the current scene and gives back the previous one. The pointer is
        // only compared, never followed, so the old scene may be gone by then. The first scene
        // differs from null and counts as a change.
        const bool justChanged = stage().runningScene() != std::exchange(lastScene_, stage().runningScene());
        // A change that has only been asked for belongs to the screen that comes next.
        longestChange_ = changing || justChanged ? std::max(longestChange_, whole) : longestChange_;
        // Frames during a change only raise longestChange_ and stay out of the percentiles. If two
        // of them take 30 and 120 ms and the first settled frame takes 12, the new screen is
        // charged with 120.
        if (changing) return;

        Screen& screen = screens_[driver_.sceneName()];
        // Handing the value over also sets it back to 0, so one change is not charged to two
        // screens. A screen that is visited again keeps the worst of its visits.
        screen.longestChange = std::max(screen.longestChange, std::exchange(longestChange_, 0));
        screen.whole.push_back(whole);
        screen.logic.push_back(logic);
    }

    Driver& driver_;
    std::map<std::string, Screen> screens_;
    const Scene* lastScene_ = nullptr;
    double longestChange_ = 0;
    std::chrono::steady_clock::time_point lastFrame_;
};

double peakMegabytes() {
    // Linux gives ru_maxrss in kilobytes, so 307,200 becomes 300 MB. It is the peak since the
    // process began, whatever has been freed since.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Stores one star for the maze and for the building at each node. Nodes count from 1 up to and
// including kLevelCount.
void openTheWholeRoad() {
    for (int node = 1; node <= kLevelCount; ++node) {
        store.set(keys::stars(Utils::levelAt(node, LevelMode::Maze)), 1);
        store.set(keys::stars(Utils::levelAt(node, LevelMode::Building)), 1);
    }
}

LevelId lastBuildingOf(LevelMode kind) {
    // Starts one world before the end of the road and walks back to the nearest node of this kind.
    // The walk stops at node 1 even if that is of another kind.
    int node = kLevelCount - kLevelsPerWorld;
    while (node > 1 && utils().mapNodeKind[node] != kind) --node;
    return Utils::levelAt(node, LevelMode::Building);
}

/// From the menu, through the map, the level and its results, back to the menu.
void playFromTheMenu(Driver& driver, const std::function<LevelId()>& choose) {
    runScript(driver, "wait 1.2\npress button_play\nwait 1");
    // Asked for only now, after the script has run, because lastBuildingOf reads the state behind
    // utils().
    const LevelId level = choose();
    tapOnMap(driver, level);
    // A level with a shop needs one more press before it can be played.
    if (Utils::hasShop(level)) runScript(driver, "wait 4\npress button_play");
    autoplay(driver);
    runScript(driver, "wait 5\npress button_abort");
    // The next call begins by pressing a button of the menu, so this one must not return before
    // the menu is there.
    driver.waitForScene("MenuScene");
}

/// Keeps the daily reward from covering the menu.
void takeTodaysReward() {
    store.set(keys::dailyStartDate(), Utils::getDaysFrom1900());
    store.set(keys::kDailyNumDays, 1);
}

void tour(Driver& driver) {
    // Measured before the log exists and before the first script runs, since print divides every
    // whole frame by it.
    const double quad = bareQuadMilliseconds();
    figure("one bare full-window quad", quad, "ms");
    openTheWholeRoad();
    takeTodaysReward();
    store.set(keys::kCheese, 5000);

    // Made only after the store is filled; from here on each frame of the driver is drawn and
    // timed, until the tour returns.
    FrameLog log(driver);
    runScript(driver, R"(wait 6
        press button_collections
        wait 2
        press Achievement
        drag 2 900 300 100 300
        back
        wait 1
        press button_help
        wait 1
        tap 500 400
        wait 2
        back
        wait 1
        press button_options
        wait 4
        back
        wait 1
        press box_coins
        wait 1
        press 1000
        wait 7
        press box_quit
        wait 1
        press 300
        wait 4
        back)");
    playFromTheMenu(driver, [] { return Utils::levelAt(kLevelCount - kLevelsPerWorld, LevelMode::Maze); });
    playFromTheMenu(driver, [] { return lastBuildingOf(LevelMode::Runner); });
    playFromTheMenu(driver, [] { return lastBuildingOf(LevelMode::Match3); });
    log.print(quad);
    figure("peak memory", peakMegabytes(), "MB", kMostMegabytes);
}

void launch(Driver& driver) {
    const double game = millisecondsOf([&] {
        driver.launch();
        driver.draw();
    });
    // The driver's own start-up time lies outside the work timed above, so it is added.
    figure("launch to the first frame", driver.startUpMilliseconds() + game, "ms", kLongestLaunchMilliseconds);
}

void repeatTenLevels(Driver& driver) {
    constexpr int kRounds = 10;
    constexpr double kMostGrowthPerCent = 2;
    openTheWholeRoad();
    takeTodaysReward();
    driver.launch();
    driver.waitForScene("MenuScene");

    struct Holdings {
        int nodes, textures;
        double megabytes;
    };
    const auto playRound = [&] {
        // The same ten levels in the same order make up each round, so that the rounds can be
        // compared.
        for (const LevelId level : {1012, 1033, 1062, 1073, 2052, 3012, 4052, 5052, 8012, 11012}) {
            playFromTheMenu(driver, [level] { return level; });
            driver.draw();
        }
        // Each round is counted in the same state: back in the menu, two seconds on and freshly
        // drawn.
        driver.wait(2);
        driver.draw();
        // Hands freed heap memory back to the system; otherwise the resident size would include
        // what the allocator merely keeps for reuse.
        malloc_trim(0);
        return Holdings{Node::liveCount(), Texture::liveCount(), residentMegabytes()};
    };
    // The first round is the baseline, so what is loaded once and kept does not count as growth.
    // The nine rounds after it should add nothing.
    const Holdings first = playRound();
    Holdings last = first;
    for (int round = 1; round < kRounds; ++round) last = playRound();

    // Ending with fewer than at first also meets a target of 0.
    figure("ten levels ten times, nodes gained", last.nodes - first.nodes, "nodes", 0);
    figure("ten levels ten times, textures gained", last.textures - first.textures, "textures", 0);
    // Growth from 200 to 203 MB gives 1.5 %, which is within the 2 % allowed.
    figure("ten levels ten times, memory gained", 100 * (last.megabytes / first.megabytes - 1), "%",
           kMostGrowthPerCent);
}

const Register kEntries{BenchGroup{"launch", launch}, BenchGroup{"tour", tour}, BenchGroup{"repeat", repeatTenLevels}};

}  // namespace
}  // namespace mippo::playtest
