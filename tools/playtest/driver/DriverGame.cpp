// The only part of the driver that knows the game.
#include "app/GameApplication.h"
#include "engine/app/Runtime.h"
#include "engine/core/Format.h"
#include "playtest/Registry.h"
#include "services/Utils.h"

namespace mippo::playtest {
namespace {

bool isLevelId(LevelId id) {
    const int world = Utils::getLevelWorld(id);
    const int number = Utils::getLevelNum(id);
    const LevelMode mode = Utils::getLevelMode(id);
    return world >= 1 && world <= kLevelCount / kLevelsPerWorld && number >= 1 && number <= kLevelsPerWorld &&
           mode >= LevelMode::Runner && mode <= LevelMode::Match3;
}

}  // namespace

void Driver::launch() {
    if (runtime_->isStarted()) return;
    stage().reset();
    if (!runtime_->start(startGame, stopGame).didFinishLaunching()) throw Failure("the game did not launch");
    step();
}

void Driver::startLevel(int id) {
    if (!isLevelId(id)) throw Failure(format("%d is not a level id", id));
    launch();
    settle();
    // Every level counts on the sheet that the menu loads.
    if (sceneName() == "LogoScene") open("MenuScene");
    // Only the world map knows what each building holds.
    if (Utils::getLevelMode(id) == LevelMode::Building && sceneName() != "MapScene") open("MapScene");
    utils().currentMode = Utils::getLevelMode(id);
    utils().startLevel(id, scene(), false);
    settle();
}

}  // namespace mippo::playtest
