// How the screens lead to one another:
//
//   splash -> menu -> options, help, collection, diamond shop
//               `---> world map -> (card shop) -> maze, runner, match-three -> results -> menu, replay, next level
//                         `------> chest
//
// Screens open their neighbours themselves; only the roads that start in a lower folder pass through here.

#include "services/Routes.h"

#include "app/Launch.h"
#include "engine/platform/Log.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Stage.h"
#include "framework/message/MessageBus.h"

namespace mippo {
namespace {

void reportNoRoad(const std::string& destination) { logError("no road leads to " + destination); }

}  // namespace

Ref<Scene> firstScene() {
    reportNoRoad("the splash");
    return make<Scene>();
}

void startLongLivedServices() {
    frw::message::manager::initialize();
    reportNoRoad("the runner's data");
}

void stopLongLivedServices() { frw::message::manager::finalize(); }

namespace routes {

void showMenu() { reportNoRoad("the main menu"); }

void startMaze(LevelId /*level*/) { reportNoRoad("the maze"); }

void startMatch3(LevelId /*level*/) { reportNoRoad("match-three"); }

void startRunner() { reportNoRoad("the runner"); }

void toggleRunnerPause() { reportNoRoad("the runner's pause"); }

void showCardShop(LevelId /*level*/) { reportNoRoad("the card shop"); }

void openHelp() { reportNoRoad("the help pages"); }

Ref<Scene> openDiamondShop(ShopPage /*page*/) {
    reportNoRoad("the diamond shop");
    return make<Scene>();
}

void openChest(Node& /*host*/, const std::vector<ItemRecord>& /*cards*/, int /*diamonds*/, bool /*backToMenu*/) {
    reportNoRoad("the chest");
}

Ref<MenuItem> makeCurrencyBox(bool /*enabled*/, ShopPage /*page*/) {
    reportNoRoad("the currency box");
    return make<MenuItem>();
}

}  // namespace routes
}  // namespace mippo
