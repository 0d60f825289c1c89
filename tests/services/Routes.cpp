/*
 * Implements the routes without opening a screen: each call adds a line to roadsTaken, so tests
 * can compare the roads asked for, in order. An opened chest also lists its cards and their
 * levels.
 */
#include "services/Routes.h"

#include "engine/core/Format.h"
#include "services/RoadsTaken.h"

namespace mippo {

std::vector<std::string> roadsTaken;

void routes::startMaze(LevelId level) { roadsTaken.push_back(format("maze %d", level)); }
void routes::startMatch3(LevelId level) { roadsTaken.push_back(format("match3 %d", level)); }
void routes::startRunner() { roadsTaken.push_back("runner"); }

void routes::openChest(Node&, const std::vector<ItemRecord>& cards, int diamonds, bool backToMenu) {
    std::string road = format("chest of %d diamond%s", diamonds, backToMenu ? ", to the menu" : "");
    for (const ItemRecord& card : cards) {
        road += format(", card %d at level %d", card.number(item::kId), card.number(item::kLevel));
    }
    roadsTaken.push_back(road);
}

}  // namespace mippo
