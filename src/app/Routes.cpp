// How the screens lead to one another:
//
//   splash -> menu -> options, help, collection, diamond shop
//               `---> world map -> (card shop) -> maze, runner, match-three -> results -> menu, replay, next level
//                         `------> chest
//
// Screens open their neighbours themselves; only the roads that start in a lower folder pass through here.

#include "services/Routes.h"

#include "app/Launch.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Stage.h"
#include "framework/message/MessageBus.h"
#include "match3/Match3Scene.h"
#include "maze/GameScene.h"
#include "runner/RunnerScene.h"
#include "runner/data/RunnerGameData.h"
#include "screens/HelpScene.h"
#include "screens/LogoScene.h"
#include "screens/common/CrystalsBox.h"
#include "screens/menu/MenuScene.h"
#include "screens/rewards/BonusActivation.h"
#include "screens/shop/CrystalsScene.h"
#include "screens/shop/ShopScene.h"
#include "services/Sounds.h"
#include "services/Utils.h"
#include "ui/ToastAlert.h"

namespace mippo {

Ref<Scene> firstScene() { return LogoScene::scene(); }

void startLongLivedServices() {
    frw::message::manager::initialize();
    RunnerGameData::initialize();
}

void stopLongLivedServices() {
    ToastAlert::finalize();
    RunnerGameData::finalize();
    frw::message::manager::finalize();
}

namespace routes {

// The menu never pops, so whatever lay under the running scene could never be returned to.
void showMenu() { stage().replaceAll(MenuScene::scene(), moveInFromLeft()); }

void startMaze(LevelId level) {
    if (const Ref<Scene> maze = GameScene::createScene(level)) return stage().replace(maze, moveInFromRight());
    utils().playMusic(sounds::kMenuMusic, true);
    showMenu();
}

void startMatch3(LevelId level) { stage().replace(Match3Scene::createScene(level), moveInFromRight()); }

void startRunner() {
    runnerData().ResetGame();
    runnerData().StartGame();
    stage().replace(RunnerScene::createScene(), moveInFromRight());
}

SheetKind sheetsOfLevel(LevelId level) {
    switch (utils().kindOfLevel(level)) {
        case LevelMode::Maze: return SheetKind::Maze;
        case LevelMode::Match3: return SheetKind::Match3;
        case LevelMode::Runner: return RunnerScene::sheetsOfLevel(Utils::getLevelIndex(level));
        default: return SheetKind::None;
    }
}

void toggleRunnerPause() { RunnerGameEvent::EventPauseGame.send(); }

void showCardShop(LevelId level) { stage().replace(ShopScene::scene(level, true), moveInFromRight()); }

void openHelp() { stage().push(HelpScene::scene(), moveInFromRight()); }

Ref<Scene> openDiamondShop(ShopPage page) {
    auto shop = CrystalsScene::scene(page);
    stage().push(shop, moveInFromRight());
    return shop;
}

void openChest(Node& host, const std::vector<ItemRecord>& cards, int diamonds, bool backToMenu) {
    constexpr int kChestZ = 3;
    host.addChild(BonusActivation::opening(cards, diamonds), kChestZ)->backToMenu = backToMenu;
}

Ref<MenuItem> makeCurrencyBox(bool enabled, ShopPage page) {
    const auto box = CrystalsBox::createCrystalsBox(enabled);
    box->shopPage = page;
    return box;
}

}  // namespace routes
}  // namespace mippo
