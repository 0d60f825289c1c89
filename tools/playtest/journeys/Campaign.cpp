// `playtest campaign`: the whole game from an empty save, by touches alone, over many sittings.
#include <iostream>

#include "engine/core/Format.h"
#include "playtest/driver/Script.h"
#include "playtest/screens/MapTouches.h"
#include "screens/levels/WorldMap.h"
#include "screens/rewards/BonusActivation.h"
#include "screens/rewards/CrystalsAnim.h"
#include "screens/rewards/DailyLogin.h"
#include "services/Services.h"

namespace mippo::playtest {
namespace {

constexpr int kLevelsPerSitting = 7;
constexpr int kMostAttempts = 20;
constexpr double kSecondsPerDay = 86400;

bool isUnplayed(LevelId level) { return Utils::levelReady(level) && Utils::getStarsForLevel(level) == 0; }

/// The first level along the road that the map would let the player start, and that has no star yet.
std::optional<LevelId> nextUnplayedLevel() {
    // Walks the road in order and asks for a node's building before its maze, so the lowest open
    // node decides.
    for (int node = 1; node <= WorldMap::kLastNode; ++node) {
        const LevelId building = Utils::levelAt(node, LevelMode::Building);
        if (utils().hasBuilding(node) && utils().playableAltLevel(node) && isUnplayed(building)) return building;
        const LevelId maze = Utils::levelAt(node, LevelMode::Maze);
        if (node <= Utils::getMaxLevel(LevelMode::Maze) && isUnplayed(maze)) return maze;
    }
    return std::nullopt;
}

/// One launch of the game, from the splash to the quit alert.
class Sitting {
public:
    Sitting(const Options& options, int day, int& levelsWon) : driver_(options), levelsWon_(levelsWon) {
        // The offset counts from this driver's own clock, so day 2 lies 172800 seconds after its
        // start. It is applied before the launch, so that the game starts up on the new day.
        driver_.device().setWallSeconds(driver_.device().wallSeconds() + day * kSecondsPerDay);
        driver_.launch();
    }

    /// False when nothing is left to play.
    bool play() {
        // The limit is tested only between visits to the map, and one visit can win two levels. A
        // sitting that starts with 7 wins stops at 14, but if the 14th is followed by the Next
        // button it ends with 15.
        const int stopAt = levelsWon_ + kLevelsPerSitting;
        while (levelsWon_ < stopAt) {
            goToMap();
            const auto level = nextUnplayedLevel();
            // Ends the whole campaign, without going through the quit alert.
            if (!level) return false;
            tapOnMap(driver_, *level);
            win(*level);
            // Every other time, the Next button leads on.
            if (levelsWon_ % 2 == 0) followNextButton();
            returnToMenu();
        }
        quit();
        return true;
    }

private:
    void press(std::string_view button) {
        // If the wait gives up, the press is made all the same, and a missing button is left to
        // the driver to report.
        if (!driver_.runUntil([&] { return driver_.button(button) != nullptr; })) driver_.press(button);
        // It may still be sliding in.
        driver_.wait(1.2f);
        driver_.press(button);
    }

    void arriveAtMenu() {
        driver_.waitForScene("MenuScene");
        driver_.wait(1.5f);
        // The daily reward does not come at every launch. When it does, closing it may open a
        // bonus box, which has to be closed as well, and the crystals must finish flying before
        // the menu's own buttons are used.
        if (!driver_.find<DailyLogin>()) return;
        press("box_quit");
        if (driver_.find<BonusActivation>()) press("box_quit");
        if (!driver_.runUntil([this] { return !driver_.find<CrystalsAnim>(); })) throw Failure("the reward stays");
    }

    void goToMap() {
        arriveAtMenu();
        press("button_play");
        driver_.waitForScene("MapScene");
    }

    void returnToMenu() {
        // Covers the ways a level can end: a chest leaves its bonus box open, and other levels
        // finish on the results screen. The box goes first, and only after settling is the scene's
        // name read to choose the button.
        if (driver_.find<BonusActivation>()) press("box_quit");
        driver_.settle();
        if (driver_.sceneName() == "MapScene") press("button_back");
        if (driver_.sceneName() == "GameoverScene") press("button_abort");
    }

    void followNextButton() {
        // Works out the next level from the stored current one, because `win` has to know which
        // level it is checking. If that one is not ready or already has a star, the button is left
        // alone.
        const LevelId next = utils().getNextLevelId(store.get(keys::kCurLevel));
        if (!isUnplayed(next)) return;
        press("button_skip");
        win(next);
    }

    /// Plays a level that has just been asked for, until it is won.
    void win(LevelId level) {
        int attempts = 1;
        // A chest has nothing to play, so no bot is called: its bonus box opening is the win.
        if (utils().kindOfLevel(level) == LevelMode::Chest) {
            driver_.waitFor<BonusActivation>();
            driver_.wait(5);
        } else {
            while (!attempt(level, attempts)) {
                // The 20th loss raises the count to 21 and gives up, so there are never more than
                // 20 attempts. The count also goes to the bot as its attempt number.
                if (++attempts > kMostAttempts)
                    throw Failure(format("level %d was lost %d times", level, kMostAttempts));
                press("button_replay");
            }
        }
        // The bot's word is not enough: the star must have reached the save, or
        // `nextUnplayedLevel` would offer this level again.
        if (isUnplayed(level)) throw Failure(format("level %d was won but has no star", level));
        Driver::checkResources();
        std::cout << format("%d won stars=%d attempts=%d  [%d]", level, Utils::getStarsForLevel(level), attempts,
                            ++levelsWon_)
                  << std::endl;
    }

    bool attempt(LevelId level, int number) {
        // Some levels open a shop first, on a replay too, and its play button leads on to the
        // level.
        if (Utils::hasShop(level)) {
            driver_.waitForScene("ShopScene");
            press("button_play");
        }
        const bool won = autoplay(driver_, number).won;
        driver_.waitForScene("GameoverScene");
        driver_.wait(4);
        return won;
    }

    void quit() {
        arriveAtMenu();
        press("button_quit");
        press("button_yes");
        if (!stage().hasEnded()) throw Failure("the game did not quit");
    }

    Driver driver_;
    // Refers to the count in `campaign`, so that it runs on from sitting to sitting and is still
    // right when one of them throws.
    int& levelsWon_;
};

bool campaign(const Options& given, const Arguments& arguments) {
    if (!arguments.empty()) throw Failure("campaign takes no arguments");
    // Shared by all sittings, so each takes up the progress of the one before. It must outlive the
    // loop, as its folder goes when it does.
    const TempFolder emptySave;
    Options options = given;
    options.saveFolder = emptySave.path();

    int levelsWon = 0;
    int failures = 0;
    try {
        // Each sitting is a temporary that ends with the loop's condition, so its driver is gone
        // before the next one opens the same save. The seed moves on as well, giving every day its
        // own chance.
        for (int day = 0; Sitting(options, day, levelsWon).play(); ++day) ++options.seed;
    } catch (const Failure& failure) {
        std::cout << "FAILED: " << failure.what() << std::endl;
        ++failures;
    }
    std::cout << levelsWon << " passed, " << failures << " failed" << std::endl;
    return failures == 0;
}

const Register kEntries{Command{"campaign", "", "plays the whole game from an empty save", campaign}};

}  // namespace
}  // namespace mippo::playtest
