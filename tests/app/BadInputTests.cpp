// The whole game on damaged resources and absurd saves. It must play on, say what is wrong, and keep the progress.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>

#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "engine/scene/Label.h"
#include "playtest/screens/MapTouches.h"
#include "support/Damage.h"
#include "support/Process.h"
#include "support/ScreenTest.h"

namespace mippo {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

constexpr LevelId kWonLevel = 1012;
constexpr LevelId kMaze = 2052;
constexpr LevelId kRunner = 1073;
constexpr LevelId kMatch3 = 1033;

/// Opens a screen or a level, and pokes at it without caring what answers.
void visit(playtest::Driver& driver, const std::string& line) {
    playtest::runScript(driver, line);
    // The touches land on the same points whatever is open, so what they hit differs from screen
    // to screen.
    playtest::runScript(driver, R"(wait 3
        tap 600 500
        drag 0.3 570 200 570 400 300 400
        wait 5
        tap 570 200
        wait 1)");
    driver.draw();
}

std::string level(LevelId id) { return format("level %d", id); }

struct Resource {
    const char* name;
    /// A script line that makes the game read it.
    std::string use;
    /// A sound cut short is only a shorter sound.
    bool showsWhenCut = true;
};

// Each resource is paired with a script that loads it. With a wrong pairing the damage would go
// unread, and the tests that look for its name in the log would fail.
const Resource kResources[] = {
    {"classic/lev2-4.mzproj", level(kMaze)},
    {"classic/lev2-4.xml", level(kMaze)},
    {"classic/wholepng.qel", level(kMaze)},
    {"classic/classic-0.plist", level(kMaze)},
    {"classic/classic-0.webp", level(kMaze)},
    {"shadesquareres.png", level(kMaze)},
    {"SolidColorShader.fsh", level(kRunner)},
    {"common/quarmoStages.xml", level(kRunner)},
    {"common/quarmoConfig.xml", level(kRunner)},
    {"runner/runner-0.plist", level(kRunner)},
    {"runner/runner-1.plist", level(kRunner)},
    {"runner/env_zorv-0.plist", level(kRunner)},
    {"match3/match3-0.plist", level(kMatch3)},
    {"common-0.plist", "open CrystalsScene"},
    {"menu-0.plist", "open GameoverScene"},
    {"level.tmx", "open MapScene"},
    {"map/marks.png", "open MapScene"},
    {"levelup.csv", "open ShopScene"},
    {"Localized_en", "open CollectionScene"},
    {"MENU.mp3", "wait 4", false},
    {"sfx_chimes.mp3", "open CrystalsAnim", false},
    {"common/patterns/02-lesson-duck.txt", level(kRunner)},
    {"SolidColorShader.vsh", level(kRunner)},
    {"Localized_ar",
     format("set %s %d\nopen CollectionScene", keys::kLanguage.name.c_str(), static_cast<int>(Language::Arabic))},
};

class DamagedAssets : public testing::TestWithParam<Resource> {
protected:
    /// Plays with the resource replaced, or missing, and gives how many log lines name it.
    static int playWith(const std::optional<std::string>& contents) {
        const std::string name = GetParam().name;
        const TempFolder assets;
        linkAssetsInto(assets.path());
        // The entry is removed before anything is written, because writing through a link would
        // change the shipped asset itself. Without contents, the removal alone makes the file
        // missing.
        fs::remove(assets.path(name));
        if (contents) assets.write(name, *contents);

        // Opened before the driver, so that lines logged while the game sets itself up are counted
        // as well.
        const LogCapture log;
        playtest::Driver driver;
        // Fonts are found once a process, and must outlast this folder.
        make<Label>("Mippo", TextStyle{});
        files::setSearchPaths({assets.path()});
        store.set(keys::stars(kWonLevel), 2);
        store.set(keys::kCheese, 777);
        visit(driver, GetParam().use);

        // At least rather than exactly, since the visit may win something on top of what was
        // saved.
        EXPECT_GE(Utils::getStarsForLevel(kWonLevel), 2);
        EXPECT_GE(wallet::balance(Currency::Cheese), 777);
        // The folder is dropped from the name: for "common/quarmoConfig.xml" the log lines that
        // hold "quarmoConfig.xml" count.
        return log.count(fs::path(name).filename().string());
    }
};

TEST_P(DamagedAssets, AMissingOneIsNamedInTheLog) { EXPECT_GT(playWith(std::nullopt), 0); }

TEST_P(DamagedAssets, OneCutShortIsNamedInTheLog) {
    if (!GetParam().showsWhenCut) GTEST_SKIP() << "nothing in the file tells how long it should be";
    const std::string whole = files::readText(playtest::assetsFolder() + "/" + GetParam().name).value();
    // The first half is kept, rounded down: of 1001 bytes, 500 remain.
    EXPECT_GT(playWith(whole.substr(0, whole.size() / 2)), 0);
}

// MIPPO_FUZZ_ROUNDS makes a long hunt of it.
TEST_P(DamagedAssets, RandomDamageIsSurvived) {
    const std::string whole = files::readText(playtest::assetsFolder() + "/" + GetParam().name).value();
    for (int round = damageRounds(2); round > 0; --round) {
        // Printed rather than traced, so that a round that crashes is named too.
        std::cout << "damaged with seed " << round << std::endl;
        // The seed is the round number alone, so a printed seed is enough to bring the same damage
        // back.
        std::mt19937 chance(round);
        // The count of log lines is ignored, because random damage may leave a file that still
        // reads well. The checks of stars and cheese inside playWith still apply.
        playWith(damaged(whole, chance));
    }
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedAssets, testing::ValuesIn(kResources), [](const auto& each) {
    std::string name = each.param.name;
    // GoogleTest accepts letters, digits and underscores in the name of a parameter, so
    // "classic/lev2-4.xml" becomes "classic_lev2_4_xml". Two resources must not end up with the
    // same name.
    std::ranges::replace_if(
        name, [](char letter) { return !std::isalnum(letter); }, '_');
    return name;
});

class AbsurdSaves : public EngineTest, public testing::WithParamInterface<const char*> {};

TEST_P(AbsurdSaves, EveryScreenAndModeStillRuns) {
    using namespace keys;
    std::vector<std::string> names{kSearchWord.name, kFoundWord.name, kMusic.name, kSound.name, kDailyUnpaidDay.name};
    for (const Number& key :
         {kCurLevel,     kLastLevel,       kLastMapX,        kLastMapY,        kRunnerTheme,
          kRunnerLevel,  kMeters,          kStuns,           kCheese,          kDiamonds,
          kOlderRevives, kEnergy,          kEnergySlots,     kEnergyStartDate, kCardSlots,
          kCostume,      kCompletedWord,   dailyStartDate(), kDailyNumDays,    kNumDailyCompleted,
          kLanguage,     stars(kWonLevel), stars(kMaze),     stars(kMatch3),   slotCard(0, LevelMode::Maze)}) {
        names.push_back(key.name);
    }
    // Walks the ids as one unbroken run, with both end cards included.
    for (int card = idOf(Card::MoreSmallCheese); card <= idOf(Card::OneCheeseStuns); ++card) {
        names.push_back(cardLevel(card).name);
    }
    // Written as text whatever the type of the key, since a value such as "%s%n ?" could not be
    // stored as a number.
    for (const std::string& name : names) store.setText(name, GetParam());
    store.set(kDelayReward, 1);
    const LogCapture log;

    for (const char* screen : {"MenuScene", "MapScene", "LevelSelectionScene", "CrystalsScene", "CollectionScene 0",
                               "CollectionScene 1", "CollectionScene 2", "CollectionScene 3", "OptionsScene",
                               "GameoverScene", "PauseAlert", "EnergyAlert", "DailyLogin 7", "ShopScene"}) {
        visit(driver, std::string("open ") + screen);
    }
    for (const CardDetails& card : utils().cards) utils().addCurCards(card.id);
    for (const LevelId id : {kMaze, kRunner, kMatch3}) visit(driver, level(id));

    // The hunted word holds letters for which there are no dice; nothing else may be amiss.
    expectBadResources(log.count("dice_"));
}

// The first two are the ends of the 32-bit int range, and the third does not fit into it. The last
// is no number at all, and its printf conversions would show up wherever saved text is used as a
// format.
INSTANTIATE_TEST_SUITE_P(WithEveryValue, AbsurdSaves,
                         testing::Values("2147483647", "-2147483648", "99999999999", "%s%n ?"));

// Each box, chest and daily reward draws from the card table.
TEST(DamagedCardTable, ARowOfAbsurdRarityIsNamedAndBoxesStillDeal) {
    const std::string shipped = files::readText(playtest::assetsFolder() + "/levelup.csv").value();
    // Counts newlines. The shipped table has to end with one, so that the row appended below
    // stands on a line of its own, numbered `lines + 1`, which is the number the log must give.
    const int lines = static_cast<int>(std::ranges::count(shipped, '\n'));
    // Both fit into a 32-bit int, but two of the first add up to less than one can hold, and the
    // second cannot be negated in one.
    for (const char* rarity : {"-2000000000", "-2147483648"}) {
        SCOPED_TRACE(rarity);
        const TempFolder assets;
        linkAssetsInto(assets.path());
        fs::remove(assets.path("levelup.csv"));
        assets.write("levelup.csv", shipped + "799\t2\t" + rarity + "\t-\tDamaged\t1\t1\tcard_icon_pantry.png\t0\n");

        const LogCapture log;
        playtest::Driver driver;
        make<Label>("Mippo", TextStyle{});
        files::setSearchPaths({assets.path()});
        store.set(keys::kCheese, 5000);
        const auto cardLevelsInAll = [] {
            // Adds up the levels of all cards, because the total shows how many were dealt without
            // the test having to know which ones.
            int sum = 0;
            for (const CardDetails& card : utils().cards) sum += Utils::getCardLevel(card.id);
            return sum;
        };
        const int levelsBefore = cardLevelsInAll();
        playtest::runScript(driver, "open CrystalsScene\nwait 2\npress 1000\nwait 7");

        EXPECT_EQ(cardLevelsInAll() - levelsBefore, 5);
        // The box that was pressed costs 1000 of the 5000 saved above.
        EXPECT_EQ(wallet::balance(Currency::Cheese), 4000);
        EXPECT_EQ(log.count(format("levelup.csv: line %d has a rarity", lines + 1)), 1);
        forgetBadResources();
    }
}

class DamagedEnergySlots : public ScreenTest, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedEnergySlots, ThePlayButtonStillLeadsToALevel) {
    // Saved before the launch, so that the game already starts with fewer than one slot. The play
    // button is then tried twice, before and after a won level, as neither time may shut the
    // player out.
    store.setText(keys::kEnergySlots.name, GetParam());
    const LogCapture log;
    driver.launch();
    driver.waitForScene("MenuScene");
    driver.wait(1);
    press("button_play");
    ASSERT_EQ(driver.sceneName(), "MapScene");
    playtest::tapOnMap(driver, kWonLevel);
    driver.waitForScene("GameScene");
    script("autoplay");
    EXPECT_EQ(log.count("autoplay: won"), 1);

    driver.wait(3);
    press("button_abort");
    driver.waitForScene("MenuScene");
    driver.wait(1);
    // The day's reward waits for the first return to the menu.
    press("OK");
    driver.wait(3);
    press("button_play");
    EXPECT_EQ(driver.sceneName(), "MapScene");
}

INSTANTIATE_TEST_SUITE_P(BelowOne, DamagedEnergySlots, testing::Values("0", "-2147483648"));

// Reads through a store of its own, and so sees what has reached the file and not what a running
// game holds in memory. Its callers use it after the driver is destroyed or the process has ended.
int savedNumber(const std::string& path, const keys::Number& key) {
    Store saved;
    saved.open(path);
    return saved.get(key);
}

/// The first of the cards that a new player is given.
constexpr int kFirstCard = 713;

struct AbsurdValue {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    std::string key;
    const char* value;
};

const AbsurdValue kAbsurdValues[] = {
    {"Cheese", keys::kCheese.name, "99999999999"},
    {"Stars", keys::stars(kWonLevel).name, "2147483647"},
    {"FirstCardLevel", keys::cardLevel(kFirstCard).name, "99999999999"},
    {"CurrentLevel", keys::kCurLevel.name, "-2147483648"},
    {"DailyStart", keys::dailyStartDate().name, "%s%n ?"},
    {"Language", keys::kLanguage.name, "99999"},
};

class OneAbsurdValue : public testing::TestWithParam<AbsurdValue> {};

TEST_P(OneAbsurdValue, LeavesTheRestOfTheProgressAsItWas) {
    const std::vector<std::pair<keys::Number, int>> progress{
        {keys::kCheese, 777},
        {keys::kDiamonds, 33},
        {keys::stars(kWonLevel), 2},
        {keys::stars(kMaze), 3},
        {keys::cardLevel(kFirstCard), 1},
        {keys::cardLevel(static_cast<int>(Card::MoreSmallCheese)), 2}};
    const TempFolder saves;
    {
        // The inner block destroys this store before the game opens the same file. The next block
        // does the same for the driver, so that the final checks read a save that nobody is using.
        Store saved;
        saved.open(saves.path("save.db"));
        for (const auto& [key, value] : progress) saved.set(key, value);
        // Has to come after the loop, because the key may be one of those just written: for
        // "Cheese" the 777 is replaced by 99999999999. In the other order the good value would win
        // and nothing would be tested.
        saved.setText(GetParam().key, GetParam().value);
    }
    {
        const LogCapture log;
        playtest::Driver driver({.saveFolder = saves.path()});
        visit(driver, "open MapScene");
        visit(driver, level(kMaze));
        playtest::runScript(driver, level(kWonLevel) + "\nautoplay");
    }

    // Only what the player has won may have changed.
    for (const auto& [key, value] : progress) {
        // The spoilt key is left out, since its good value was overwritten on purpose. With
        // "Cheese" spoilt, the diamonds, stars and card levels are still compared.
        if (key.name != GetParam().key) {
            EXPECT_GE(savedNumber(saves.path("save.db"), key), value) << key.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Each, OneAbsurdValue, testing::ValuesIn(kAbsurdValues),
                         [](const auto& each) { return std::string(each.param.name); });

// Begins with the header text of an SQLite file, so that it passes for a database at first sight.
// The `sv` suffix keeps the whole literal; built from a plain C string, the view would end at the
// first null byte.
constexpr std::string_view kGarbage = "SQLite format 3\0\xFF\xFF\x01\x01 not a page \x7F\x00"sv;

/// A save holding some progress.
void saveProgress(const std::string& path) {
    Store saved;
    saved.open(path);
    saved.set(keys::kCheese, 777);
    saved.set(keys::stars(kMaze), 3);
    // The file is let go here, before the caller damages or replaces it.
    saved.close();
}

struct SaveFolder {
    const char* name;
    /// Spoils a folder that holds a save of some progress.
    std::function<void(const TempFolder&)> spoil;
    // A part of the message that the output must contain.
    const char* logged;
    /// What the game reads of the cheese at its start.
    const char* cheeseAtStart;
    // True where the game can put the bad save aside and begin a new one in its place. False where
    // nothing can be written, and then a save file that is still there must keep its bytes.
    bool keepsWhatIsWon;
};

// The damaged file and the folder in its place yield no cheese, so the printed value is empty. The
// read-only folder bars writing but not reading, so the 777 still appear.
const SaveFolder kSaveFolders[] = {
    {"Damaged",
     [](const TempFolder& folder) { folder.write("save.db", std::string(kGarbage) + std::string(3000, '?')); },
     "the save is damaged; it is kept as", "saved_my_coins=\n", true},
    {"AFolder",
     [](const TempFolder& folder) {
         // A directory cannot be created under a name that a file still holds, so the save goes
         // first.
         fs::remove(folder.path("save.db"));
         fs::create_directory(folder.path("save.db"));
     },
     "progress cannot be saved", "saved_my_coins=\n", false},
    {"ReadOnly",
     [](const TempFolder& folder) { fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec); },
     "progress cannot be saved", "saved_my_coins=777\n", false},
};

class UnusableSaves : public testing::TestWithParam<SaveFolder> {};

// The real game, in a process of its own: a read-only folder must also stop root.
TEST_P(UnusableSaves, AreReportedOnceAndPlayGoesOn) {
    const TempFolder saves;
    // The script gets a folder of its own, because the one with the save may no longer accept new
    // files.
    const TempFolder elsewhere;
    const std::string path = saves.path("save.db");
    saveProgress(path);
    GetParam().spoil(saves);
    // Taken after the spoiling, since the spoilt bytes are the ones that must survive. Where a
    // folder stands in place of the file there is no text to read, and the empty fallback serves.
    const std::string before = files::readText(path).value_or("");

    std::string command = builtFile("playtest") + " --save '" + saves.path() + "' run '" +
                          elsewhere.write("play", R"(get saved_my_coins
                              level 1012
                              autoplay
                              open MapScene
                              wait 2
                              scene)") +
                          "'";
    // The name is compared as a std::string, because two char pointers would compare addresses and
    // not letters.
    if (GetParam().name == std::string("ReadOnly") && geteuid() == 0) {
        // Without its powers over other people's files, root is held to the folder's permissions like anyone.
        if (Process("unshare --user true").waitForExit() != 0) {
            GTEST_SKIP() << "root ignores a folder's permissions, and user namespaces, which would take that away, "
                            "are not allowed here";
        }
        command = "unshare --user " + command;
    }
    Process game(command);
    const int status = game.waitForExit();
    // The permissions come back before the first check, so that the files can be read below and
    // the folder can be emptied when the test ends.
    fs::permissions(saves.path(), fs::perms::owner_all);

    const std::string output = game.output();
    EXPECT_EQ(status, 0) << output;
    // Three lines of the script's, and one of the game's.
    EXPECT_EQ(std::ranges::count(output, '\n'), 4) << output;
    EXPECT_THAT(output, testing::HasSubstr(GetParam().logged));
    EXPECT_THAT(output, testing::HasSubstr(GetParam().cheeseAtStart));
    EXPECT_THAT(output, testing::HasSubstr("autoplay: won"));
    EXPECT_THAT(output, testing::HasSubstr("MapScene\n"));
    if (GetParam().keepsWhatIsWon) {
        // The spoilt bytes must have moved, unchanged, to "save.db.damaged", while the new save at
        // the old path holds at least one star for the level that autoplay won.
        EXPECT_EQ(files::readText(path + ".damaged"), before);
        EXPECT_GE(savedNumber(path, keys::stars(kWonLevel)), 1);
    } else if (fs::is_regular_file(path)) {
        // The read-only case comes here. With a folder at the path there is no regular file, so
        // nothing is compared.
        EXPECT_EQ(files::readText(path), before) << "a save that could not be written has changed";
    }
}

INSTANTIATE_TEST_SUITE_P(Each, UnusableSaves, testing::ValuesIn(kSaveFolders),
                         [](const auto& each) { return std::string(each.param.name); });

}  // namespace
}  // namespace mippo
