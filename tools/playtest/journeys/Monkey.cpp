// `playtest monkey`: random play from varied saves and screens. Every move is a script line, written down before it
// is made, so that even a crash leaves a script that repeats it.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>

#include "engine/core/Format.h"
#include "playtest/commands/Jobs.h"
#include "playtest/driver/Script.h"
#include "screens/levels/WorldMap.h"
#include "screens/menu/MenuScene.h"
#include "services/Services.h"
#include "ui/alerts/QuitAlert.h"

namespace mippo::playtest {
namespace {

constexpr int kMinutesPerRun = 2;
constexpr int kLongestWayHomeSeconds = 400;

class Monkey {
public:
    Monkey(const Options& options, const std::string& diaryPath)
        : driver_(options), chance_(options.seed), diary_(diaryPath) {
        // The line starts with `#`, so the diary stays a valid script while telling which seed and
        // width repeat the run.
        diary_ << format("# build/playtest --seed %u --width %d run THIS-FILE\n", options.seed, options.width);
    }

    /// Gives the screens that it saw.
    std::string play(double seconds) {
        // The invented `set` lines must come first, since `wait` is the step that launches the
        // game. They end in a line break or are empty, so `wait 4` always stands on a line of its
        // own.
        perform(inventSave() + "wait 4");
        visitSomewhere();
        while (driver_.seconds() < seconds) {
            makeAMove();
            checkBalances();
        }
        findTheWayHome();

        std::string seen = "saw";
        for (const std::string& screen : screensSeen_) seen += " " + screen;
        return seen;
    }

private:
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(chance_); }
    bool oneIn(int times) { return between(1, times) == 1; }
    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        // Listing a value more than once raises its odds: {0, 1, 3, 3, 3} gives 3 three times in
        // five. The list must not be empty.
        return choices.begin()[between(0, static_cast<int>(choices.size()) - 1)];
    }

    void perform(const std::string& lines) {
        // `endl` flushes, which is what gets the lines to the file before a crash can lose them.
        diary_ << lines << std::endl;
        runScript(driver_, lines);
        // Looked at once per call, so of several lines only the screen after the last is noted.
        screensSeen_.insert(driver_.sceneName());
    }

    std::string inventSave() {
        std::string lines;
        const auto set = [&](const keys::Number& key, int value) {
            lines += format("set %s %d\n", key.name.c_str(), value);
        };
        // One run in six starts from a save with nothing set.
        if (oneIn(6)) return lines;

        set(keys::kCheese, oneOf({0, 9, 300, 5000, 100'000}));
        set(keys::kDiamonds, oneOf({0, 5, 6, 40, 1000}));
        set(keys::kEnergy, oneOf({0, 1, 3, 3, 3}));
        set(keys::kCardSlots, between(1, kMaxCardSlots));
        set(keys::kCostume, idOf(kCostumes[between(0, std::size(kCostumes) - 1)]));
        set(keys::kLanguage, between(0, static_cast<int>(Language::Burmese)));
        set(keys::kDelayReward, between(0, 1));
        set(keys::kStuns, oneOf({0, 5000}));
        // One time in three the lowest level is also the highest, so that every card is full.
        // Otherwise each card gets its own level from 0 up.
        const int lowestCardLevel = oneOf({0, 0, kMaxCardLevel});
        for (int card = idOf(Card::MoreSmallCheese); card <= idOf(Card::OneCheeseStuns); ++card) {
            set(keys::cardLevel(card), between(lowestCardLevel, kMaxCardLevel));
        }
        // Counts down from a random node to 1, so the stars have no gaps: 3 gives stars to the
        // mazes at nodes 3, 2 and 1, and 0 gives none.
        for (int node = between(0, kLevelCount); node > 0; --node) {
            set(keys::stars(Utils::levelAt(node, LevelMode::Maze)), between(1, kMaxStars));
        }
        return lines;
    }

    void visitSomewhere() {
        if (oneIn(3)) {
            const char* screen =
                oneOf({"MapScene", "ShopScene", "CrystalsScene", "CollectionScene", "OptionsScene", "HelpScene",
                       "LevelSelectionScene", "GameoverScene", "EnergyAlert", "MoreGames", "AcceptAlert"});
            return perform(format("open MenuScene\nopen %s", screen));
        }
        perform("open MapScene");
        // Stops one world short of the end, which leaves nodes ahead for the search for a building
        // below.
        int node = between(1, WorldMap::kLastNode - kLevelsPerWorld);
        const bool wantsBuilding = oneIn(2);
        while (wantsBuilding && node < WorldMap::kLastNode && !utils().hasBuilding(node)) ++node;
        // Asked again because the search may have stopped at the last node without finding a
        // building. The maze is played then.
        const bool inBuilding = wantsBuilding && utils().hasBuilding(node);
        perform(format("level %d", Utils::levelAt(node, inBuilding ? LevelMode::Building : LevelMode::Maze)));
    }

    void makeAMove() {
        // Leaving the game is no fault, but would end the run.
        if (driver_.find<QuitAlert>()) return perform("wait 0.2\npress button_no\nwait 0.3");

        // In a hundred moves, about 20 tap a button, 15 tap anywhere, 40 drag, 4 go back, 2 leave
        // for the background and return, 1 jumps elsewhere and 18 wait. A jump that falls in a
        // scene change becomes a wait.
        const int roll = between(1, 100);
        if (roll <= 20) return tapAButton();
        if (roll <= 35) return perform("tap " + anywhere());
        if (roll <= 75) return drag();
        if (roll <= 79) return perform("back");
        if (roll <= 81) return perform("background\nforeground");
        if (roll <= 82 && !stage().isChangingScene()) return visitSomewhere();
        perform(format("wait %g", oneOf({0.02, 0.1, 0.3, 1.0, 3.0})));
    }

    std::string anywhere() { return format("%d %d", between(0, driver_.options().width), between(0, 640)); }

    // Rounds to whole units before the move is made. As `perform` plays the very text it writes,
    // the diary repeats the same point.
    static std::string textOf(Vec2 point) { return format("%.0f %.0f", point.x, point.y); }

    void tapAButton() {
        const auto buttons = driver_.findAll<MenuItem>(Among::Visible);
        // Without this, the choice below would ask for a number between 0 and -1, which the
        // distribution does not allow.
        if (buttons.empty()) return;
        const std::string tap =
            "tap " + textOf(visibleCentre(*buttons[between(0, static_cast<int>(buttons.size()) - 1)]));
        perform(tap);
        // The second tap reuses the first one's text, so it lands on the same spot even if the
        // button has moved or gone. It is left out when the quit alert has opened, as it might
        // confirm it.
        const bool twice = oneIn(4) && !driver_.find<QuitAlert>();
        if (twice) perform(tap);
    }

    // Many drags start on a sprite, which is how a maze's hero is led and a tile is swapped.
    void drag() {
        const auto sprites = driver_.findAll<Sprite>(Among::Visible);
        // The hero is known by its frame name, which starts with `classic_` and the costume being
        // worn. If no such sprite is visible, the drag starts anywhere.
        const auto hero = std::ranges::find_if(sprites, [](const Sprite* sprite) {
            return sprite->frameName().starts_with("classic_" + utils().getCostumeName());
        });
        std::string line = format("drag %g ", oneOf({0.05, 0.15, 0.5}));
        line += hero != sprites.end() && !oneIn(4) ? textOf((*hero)->worldBounds().centre()) : anywhere();
        // Adds one to three further points, so a line may read `drag 0.15 400 300 120 80`.
        for (int corners = between(1, 3); corners > 0; --corners) line += " " + anywhere();
        perform(line);
    }

    static void checkBalances() {
        if (wallet::balance(Currency::Cheese) < 0 || wallet::balance(Currency::Diamonds) < 0) {
            throw Failure("a balance is below zero");
        }
    }

    bool isAtTheMenu() const {
        const auto* menu = driver_.find<MenuScene>();
        // The menu alone is not enough: an alert on top of it, or a scene change under way, means
        // that the player is not home yet.
        return menu && !stage().isChangingScene() && !driver_.find<GenericAlert>();
    }

    /// Tries, a second at a time, whatever a lost player would.
    void findTheWayHome() {
        for (int tries = 0; tries < kLongestWayHomeSeconds && !isAtTheMenu(); ++tries) {
            // `button_abort` is listed twice to double its odds. A pick with no such button on
            // screen falls through to the back key, one time in four.
            const char* way = oneOf({"button_abort", "button_abort", "box_quit", "button_back", "button_rect_green",
                                     "button_pause", "button_play", "the back key"});
            // While the quit alert is open no button is looked for, so that only the back key can
            // be used and the game is not left by chance.
            if (const MenuItem* button = driver_.find<QuitAlert>() ? nullptr : driver_.button(way)) {
                perform("tap " + textOf(visibleCentre(*button)) + "\nwait 1");
            } else if (oneIn(4)) {
                perform("back\nwait 1");
            }
        }
        if (!isAtTheMenu()) throw Failure("no way back to the menu from " + driver_.sceneName());
    }

    Driver driver_;
    std::mt19937 chance_;
    std::ofstream diary_;
    std::set<std::string> screensSeen_;
};

bool monkey(const Options& options, const Arguments& arguments) {
    if (arguments.size() != 1) throw Failure("monkey takes a number of minutes");
    const TempFolder diaries;
    std::vector<Job> jobs;
    // Leaves room for a thousand runs per given seed: 3 leads to 3000, 3001 and so on, without
    // meeting those of 4.
    unsigned seed = options.seed * 1000;
    // Five minutes become runs of 2, 2 and 1. Zero or less makes no jobs.
    for (int left = parseNumber<int>(arguments.front()); left > 0; left -= kMinutesPerRun, ++seed) {
        // Captures by value, because `left` and `seed` have moved on by the time the job runs.
        const auto run = [=, diary = diaries.path() + "/" + std::to_string(seed)](Options own) {
            constexpr int kWidths[] = {854, 1138, 1400};
            own.seed = seed;
            own.width = kWidths[seed % std::size(kWidths)];
            // The monkey is a temporary, so its diary is closed by the end of this statement,
            // before the file is removed.
            std::string seen = Monkey(own, diary).play(60.0 * std::min(left, kMinutesPerRun));
            Driver::checkResources();
            // Reached only if nothing above threw.
            std::filesystem::remove(diary);
            return seen;
        };
        jobs.push_back({format("seed %u", seed), run});
    }

    // The diaries that remain are those of failed runs.
    return runJobs(options, jobs, [&] {
        for (const auto& diary : std::filesystem::directory_iterator(diaries.path())) {
            std::cout << std::ifstream(diary.path()).rdbuf();
        }
    });
}

const Register kEntries{Command{"monkey", "MINUTES", "random play from varied saves and screens", monkey}};

}  // namespace
}  // namespace mippo::playtest
