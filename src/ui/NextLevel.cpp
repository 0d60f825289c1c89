/*
 * Works out the level after the stored current one and enters levels, through the card shop where
 * there is one.
 */
#include "ui/NextLevel.h"

#include "services/Services.h"

namespace mippo {
namespace {
LevelId nextLevel() { return utils().getNextLevelId(store.get(keys::kCurLevel)); }
}  // namespace

void enterLevel(LevelId level, Node& host) {
    if (Utils::hasShop(level)) {
        routes::showCardShop(level);
    } else {
        utils().startLevel(level, host, true);
    }
}

bool hasNextLevel() { return Utils::levelReady(nextLevel()); }

bool enterNextLevel(Node& host) {
    if (!hasNextLevel()) return false;
    const LevelId next = nextLevel();
    // `next` is fixed before this write; calling nextLevel() afterwards would start from the new
    // current level.
    store.set(keys::kCurLevel, next);
    store.save(keys::kLastLevel, next);
    utils().currentMode = Utils::getLevelMode(next);
    enterLevel(next, host);
    return true;
}

}  // namespace mippo
