// The whole game on damaged resources and absurd saves. It must play on, say what is wrong, and keep the progress.
#include <filesystem>
#include <random>

#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "engine/scene/Label.h"
#include "support/Damage.h"
#include "support/ScreenTest.h"

namespace mippo {
namespace {

namespace fs = std::filesystem;

constexpr LevelId kWonLevel = 1012;
constexpr LevelId kMaze = 2052;
constexpr LevelId kRunner = 1073;
constexpr LevelId kMatch3 = 1033;

/// Opens a screen or a level, and pokes at it without caring what answers.
void visit(playtest::Driver& driver, const std::string& line) {
    playtest::runScript(driver, line);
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
};

const Resource kResources[] = {
    {"classic/lev2-4.mzproj", level(kMaze)},     {"classic/lev2-4.xml", level(kMaze)},
    {"classic/wholepng.qel", level(kMaze)},      {"classic/classic-0.plist", level(kMaze)},
    {"classic/classic-0.webp", level(kMaze)},    {"shadesquareres.png", level(kMaze)},
    {"SolidColorShader.fsh", level(kRunner)},      {"common/quarmoStages.xml", level(kRunner)},
    {"common/quarmoConfig.xml", level(kRunner)}, {"runner/runner-0.plist", level(kRunner)},
    {"runner/runner-1.plist", level(kRunner)},   {"runner/env_zorv-0.plist", level(kRunner)},
    {"match3/match3-0.plist", level(kMatch3)},   {"common-0.plist", "open CrystalsScene"},
    {"menu-0.plist", "open GameoverScene"},      {"level.tmx", "open MapScene"},
    {"map/marks.png", "open MapScene"},          {"levelup.csv", "open ShopScene"},
    {"Localized_en", "open CollectionScene"},    {"MENU.mp3", "wait 4"},
    {"sfx_chimes.mp3", "open CrystalsAnim"},
    {"common/patterns/02-lesson-duck.txt", level(kRunner)},
    {"SolidColorShader.vsh", level(kRunner)},
    {"Localized_ar", format("set %s %d\nopen CollectionScene", keys::kLanguage.name.c_str(),
                             static_cast<int>(Language::Arabic))},
};

void linkAssetsInto(const fs::path& folder) {
    const fs::path assets = playtest::assetsFolder() + "/";
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        const fs::path link = folder / entry.path().lexically_relative(assets);
        entry.is_directory() ? static_cast<void>(fs::create_directory(link)) : fs::create_symlink(entry, link);
    }
}

class DamagedAssets : public testing::TestWithParam<Resource> {
protected:
    /// Plays with the resource replaced, or missing, and gives how many log lines name it.
    static int playWith(const std::optional<std::string>& contents) {
        const std::string name = GetParam().name;
        const TempFolder assets;
        linkAssetsInto(assets.path());
        fs::remove(assets.path(name));
        if (contents) assets.write(name, *contents);

        const LogCapture log;
        playtest::Driver driver;
        // Fonts are found once a process, and must outlast this folder.
        make<Label>("Mippo", TextStyle{});
        files::setSearchPaths({assets.path()});
        store.set(keys::stars(kWonLevel), 2);
        store.set(keys::kCheese, 777);
        visit(driver, GetParam().use);

        EXPECT_GE(Utils::getStarsForLevel(kWonLevel), 2);
        EXPECT_GE(wallet::balance(Currency::Cheese), 777);
        return log.count(fs::path(name).filename().string());
    }
};

TEST_P(DamagedAssets, AMissingOneIsNamedInTheLog) { EXPECT_GT(playWith(std::nullopt), 0); }

// MIPPO_FUZZ_ROUNDS makes a long hunt of it.
TEST_P(DamagedAssets, RandomDamageIsSurvived) {
    const std::string sound = files::readText(playtest::assetsFolder() + "/" + GetParam().name).value();
    for (int round = damageRounds(2); round > 0; --round) {
        std::cout << "round " << round << std::endl;
        std::mt19937 chance(round);
        playWith(damaged(sound, chance));
    }
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedAssets, testing::ValuesIn(kResources), [](const auto& each) {
    std::string name = each.param.name;
    std::ranges::replace_if(
        name, [](char letter) { return !std::isalnum(letter); }, '_');
    return name;
});

class AbsurdSaves : public EngineTest, public testing::WithParamInterface<const char*> {};

TEST_P(AbsurdSaves, EveryScreenAndModeStillRuns) {
    using namespace keys;
    std::vector<std::string> names{kSearchWord.name, kFoundWord.name, kMusic.name, kSound.name};
    for (const Number& key :
         {kCurLevel,     kLastLevel,       kLastMapX,        kLastMapY,        kRunnerTheme,
          kRunnerLevel,  kMeters,          kStuns,           kCheese,          kDiamonds,
          kOlderRevives, kEnergy,          kEnergySlots,     kEnergyStartDate, kCardSlots,
          kCostume,      kCompletedWord,   dailyStartDate(), kDailyNumDays,    kNumDailyCompleted,
          kLanguage,     stars(kWonLevel), stars(kMaze),     stars(kMatch3),   slotCard(0, LevelMode::Maze)}) {
        names.push_back(key.name);
    }
    for (int card = idOf(Card::MoreSmallCheese); card <= idOf(Card::OneCheeseStuns); ++card) {
        names.push_back(cardLevel(card).name);
    }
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

INSTANTIATE_TEST_SUITE_P(WithEveryValue, AbsurdSaves,
                         testing::Values("2147483647", "-2147483648", "99999999999", "%s%n ?"));

}  // namespace
}  // namespace mippo
