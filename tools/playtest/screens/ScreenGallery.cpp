// Every screen and alert outside the three modes, for `open` and the gallery.
#include "playtest/Registry.h"
#include "screens/CollectionScene.h"
#include "screens/HelpScene.h"
#include "screens/IntroScene.h"
#include "screens/LogoScene.h"
#include "screens/MoreGames.h"
#include "screens/OptionsScene.h"
#include "screens/energy/EnergyAlert.h"
#include "screens/levels/LevelSelectionScene.h"
#include "screens/levels/MapScene.h"
#include "screens/menu/MenuScene.h"
#include "screens/rewards/BonusActivation.h"
#include "screens/rewards/CrystalsAnim.h"
#include "screens/rewards/DailyLogin.h"
#include "screens/shop/CrystalsScene.h"
#include "screens/shop/ShopScene.h"
#include "services/Services.h"
#include "ui/BackgroundAnim.h"
#include "ui/GameoverScene.h"
#include "ui/LoadingAnim.h"
#include "ui/ToastAlert.h"
#include "ui/alerts/AcceptAlert.h"
#include "ui/alerts/Notices.h"
#include "ui/alerts/PauseAlert.h"
#include "ui/alerts/QuitAlert.h"
#include "ui/alerts/ReviveAlert.h"
#include "ui/alerts/TutorialAlert.h"

namespace mippo::playtest {
namespace {

using Number = std::optional<int>;

constexpr LevelId kFirstLevel = 1012;
constexpr LevelId kFirstLevelWithShop = 1052;

/// As if the player had pressed play.
void showMenu(Driver& driver) {
    driver.show(MenuScene::scene());
    // Only values that are absent are filled in, so energy or a level that a script has set
    // beforehand stays as it was.
    if (!store.text(keys::kEnergy.name)) store.set(keys::kEnergy, store.get(keys::kEnergySlots));
    if (!store.text(keys::kCurLevel.name)) store.set(keys::kCurLevel, kFirstLevel);
}

/// A screen over a fresh menu, to which it can return.
Opener screen(std::string name, std::function<Ref<Scene>(Number)> create, bool inGallery = true) {
    // The screen is made when it is opened and not when it is registered, so each opening gets a
    // new one, with the menu already up and its defaults stored.
    const auto open = [create = std::move(create)](Driver& driver, Number number) {
        showMenu(driver);
        stage().push(create(number));
        driver.settle();
    };
    return {std::move(name), open, inGallery};
}

/// Something on top of the running screen, or of the menu while the splash is still running.
Opener overlay(std::string name, std::function<Ref<Node>(Number)> create, bool inGallery = true) {
    const auto open = [create = std::move(create)](Driver& driver, Number number) {
        if (driver.find<LogoScene>()) showMenu(driver);
        // Hangs from the scene's first child, so the scene needs at least one. `create` runs after
        // any switch to the menu, which `dailyLogin` depends on when it asks for the running
        // scene.
        driver.scene().children().front()->addChild(create(number), GenericAlert::kZ);
    };
    return {std::move(name), open, inGallery};
}

Ref<Scene> cardShop(Number level) {
    // The mode is shared state outside the shop, so it is fixed before the scene is built,
    // whatever was open before.
    utils().currentMode = LevelMode::Maze;
    return ShopScene::scene(level.value_or(kFirstLevelWithShop), false);
}

Ref<Scene> collection(Number tab) {
    auto scene = CollectionScene::scene();
    // Chosen after the scene is made but before `screen` pushes it, so the tab is settled by the
    // time the screen runs.
    scene->childOfType<CollectionScene>()->currentTab = CollectionScene::Tab{tab.value_or(0)};
    return scene;
}

/// No stars make it a loss.
Ref<Scene> results(Number number) {
    const int stars = number.value_or(kMaxStars);
    // Two stars give a win with the letter and a reward of 100; no stars give neither letter nor
    // reward.
    return GameoverScene::createScene({.won = stars > 0, .stars = stars, .gotLetter = stars > 0, .reward = 50 * stars});
}

Ref<Node> tutorial(Number) {
    return TutorialAlert::createTutorialAlert(LocalizedString("0230"), LocalizedString("0210"),
                                              make<Sprite>("coin.png"));
}

// Both answers only slide the alert out, since there is no run here to go back to.
Ref<Node> revive(Number) { return ReviveAlert::createReviveAlert(&ReviveAlert::slideOut, &ReviveAlert::slideOut); }

Ref<Node> dailyLogin(Number day) {
    return DailyLogin::createDailyLogin(day.value_or(5), *stage().runningScene()->children().front());
}

Ref<Node> toast(Number) {
    // The toast is a single shared instance, so it is filled in first and then handed to `overlay`
    // to attach.
    ToastAlert::getInstance()->showToastAlert(LocalizedString("0035"), true);
    return ToastAlert::getInstance();
}

// The names are what `open` takes in the scripts below, and the number after a name arrives as
// `Number`, or as nothing when it is left out. The splash and the menu replace the running scene,
// while `screen` pushes on top of a menu. The three entries marked false, the shop, the results
// and the loading animation, have pictures of their own in `kPictures`, with waits to suit them.
const Register kOpeners{
    Opener{"LogoScene", [](Driver& driver, Number) { driver.show(LogoScene::scene()); }},
    Opener{"MenuScene", [](Driver& driver, Number) { showMenu(driver); }},
    screen("MapScene", [](Number) { return MapScene::createScene(); }),
    screen("LevelSelectionScene", [](Number) { return LevelSelectionScene::createScene(); }),
    screen("ShopScene", cardShop, false),
    screen("CrystalsScene", [](Number page) { return CrystalsScene::scene(ShopPage{page.value_or(0)}); }),
    screen("CollectionScene", collection),
    screen("OptionsScene", [](Number) { return OptionsScene::scene(); }),
    screen("HelpScene", [](Number) { return HelpScene::scene(); }),
    screen("IntroScene", [](Number comic) { return IntroScene::scene(comic.value_or(0)); }),
    screen("GameoverScene", results, false),

    overlay("GenericAlert", [](Number) { return makeNotEnoughEnergyAlert(); }),
    overlay("PauseAlert", [](Number) { return PauseAlert::createPauseAlert(); }),
    overlay("ReviveAlert", revive),
    overlay("QuitAlert", [](Number) { return QuitAlert::createQuitAlert(); }),
    overlay("TutorialAlert", tutorial),
    overlay("AcceptAlert", [](Number) { return AcceptAlert::createAcceptAlert(); }),
    overlay("EnergyAlert", [](Number) { return EnergyAlert::createEnergyAlert(); }),
    overlay("MoreGames", [](Number) { return MoreGames::createMoreGames(); }),
    overlay("DailyLogin", dailyLogin),
    overlay("ToastAlert", toast),
    overlay("CrystalsAnim", [](Number n) { return CrystalsAnim::createCrystalsAnim({.diamonds = n.value_or(2)}); }),
    overlay("BonusActivation", [](Number n) { return BonusActivation::opening(utils().awardCards(n.value_or(1))); }),
    overlay(
        "LoadingAnim", [](Number) { return LoadingAnim::createLoadingAnim({}); }, false),
    overlay("BackgroundAnim", [](Number n) { return BackgroundAnim::createBackgroundAnim(Backdrop{n.value_or(7)}); }),
};

// Zero or fewer times gives an empty text.
std::string repeated(const std::string& lines, int times) {
    std::string all;
    while (times-- > 0) all += lines;
    return all;
}

// This and `kProgress` must stay above `kPictures`: globals in one file are initialised from top
// to bottom, and the pictures copy these texts while they are being built. Each ends in a line
// break so that another command can follow directly.
const std::string kTap = "tap 400 300\nwait 0.6\n";
const std::string kProgress =
    "set saved_stuns 500\nset saved_search_word cheese\nset saved_found_word cheese\n"
    "set saved_completed_word 1\n";

/// The map, scrolled to a place far along the road, with stars on the way there.
void showTravelledMap(Driver& driver) {
    constexpr int kReached = 64;
    for (int node = 1; node < kReached; ++node) {
        // Varies the stars along the road: with three as the most, nodes 1, 2 and 3 get 2, 3 and
        // 1. The node reached gets none.
        store.set(keys::stars(Utils::levelAt(node, LevelMode::Maze)), 1 + node % kMaxStars);
    }
    // The map is opened twice. The first time is only to learn where the site lies; the scroll
    // that centres it is then saved, for the second opening to start from.
    driver.open("MapScene");
    const auto site = driver.find<WorldMap>()->siteOf(Utils::levelAt(kReached, LevelMode::Maze));
    // The offset that brings the site to the middle: in a window 800 wide, a site at 2000 needs a
    // scroll of 400 - 2000 = -1600.
    const Vec2 scroll = windowSize().centre() - site.value_or(Rect{}).centre();
    store.set(keys::kLastMapX, static_cast<int>(scroll.x));
    store.set(keys::kLastMapY, static_cast<int>(scroll.y));
    driver.open("MapScene");
}

// Each script holds one command to a line, and its last wait picks the moment that is shown: the
// same shop is caught while dealing after 1.2 and full after 3. Values have to be set before the
// screen that reads them is opened, which is why the `set` lines come first.
const Register kPictures{
    Picture{"LogoScene-first", "wait 0.8"},
    Picture{"LogoScene-loading", "wait 3.5"},
    Picture{"MapScene-travelled", "", showTravelledMap},
    Picture{"LoadingAnim", "open MapScene\nopen LoadingAnim\nwait 0.8"},
    Picture{"GameoverScene-won", "open GameoverScene 2\nwait 6"},
    Picture{"GameoverScene-running", "open GameoverScene 3\nwait 3.6"},
    Picture{"GameoverScene-lost", "open GameoverScene 0\nwait 6"},
    Picture{"ShopScene", "open ShopScene\nwait 3"},
    Picture{"ShopScene-dealing", "set saved_card_slots 3\nopen ShopScene\nwait 1.2"},
    Picture{"ShopScene-full", "set saved_card_slots 3\nopen ShopScene\nwait 3"},
    Picture{"CrystalsScene-end", "open CrystalsScene\ndrag 0.5 800 400 0 400\ndrag 0.5 800 400 0 400\nwait 1"},
    Picture{"CollectionScene-achievements", kProgress + "open CollectionScene 1\nwait 1"},
    Picture{"CollectionScene-costumes", "open CollectionScene 2\nwait 1"},
    Picture{"CollectionScene-word", kProgress + "open CollectionScene 3\nwait 1"},
    Picture{"BonusActivation-open", "open BonusActivation 1\nwait 6"},
    Picture{"BonusActivation-golden", "open BonusActivation 5\nwait 6"},
    Picture{"EnergyAlert-tired", "set saved_my_energy 1\nopen EnergyAlert\nwait 2"},
    Picture{"HelpScene-last", "open HelpScene\n" + repeated(kTap, 19)},
    Picture{"IntroScene-last", "open IntroScene\n" + repeated(kTap, 3)},
    Picture{"LevelSelectionScene-last", "set saved_last_level 11012\nopen LevelSelectionScene\nwait 2"},
};

}  // namespace
}  // namespace mippo::playtest
