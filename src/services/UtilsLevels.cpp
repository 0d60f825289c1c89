// Stars, the order of levels on the map, and the start of a level.

#include <algorithm>

#include "services/Keys.h"
#include "services/Routes.h"
#include "services/Utils.h"
#include "services/java/AdsHandler.h"

namespace mippo {
namespace {

constexpr LevelId kFirstUnbuiltLevel = 12010;
constexpr LevelId kBuiltBonusLevels[] = {12013, 12023};
constexpr int kLevelsWithoutShop = 4;
constexpr int kDiamondsInChest = 1;

/// An entry of a per-node table. Nodes off the map have no building.
template <typename Table>
auto entryOf(const Table& table, int node) {
    // The signed size lets a negative node compare as negative; against an unsigned size it would
    // turn into a huge number.
    const bool onMap = node >= 0 && node < std::ssize(table);
    return onMap ? table[node] : typename Table::value_type{};
}

// Clamped on every read, so a stored -1 counts as 0 and no sum or comparison here sees more than
// `kMaxStars`.
int storedStars(LevelId id) { return std::clamp(store.get(keys::stars(id)), 0, kMaxStars); }

auto olderStarsKey(LevelId id) { return keys::olderStars(Utils::getLevelWorld(id), Utils::getLevelNum(id)); }

// The default of -1 tells a key that was never written from a stored 0, which counts as written
// and stops the copying. Older stars below 1 are not copied, so such a maze is looked up again on
// the next read.
void carryOverOlderStars(LevelId maze) {
    const bool written = store.get(keys::Number{keys::stars(maze).name, -1}) >= 0;
    if (written) return;
    if (const int stars = store.get(olderStarsKey(maze)); stars >= 1) store.save(keys::stars(maze), stars);
}

bool isDone(int node, LevelMode mode) { return Utils::getStarsForLevel(Utils::levelAt(node, mode)) > 0; }

}  // namespace

// Reading a maze can write to the store, because its older stars are carried over first. The
// runner's stars are only a fallback for a maze that still has none, and are not copied here.
int Utils::getStarsForLevel(LevelId id) {
    if (getLevelMode(id) != LevelMode::Maze) return storedStars(id);

    carryOverOlderStars(id);
    if (const int stars = storedStars(id); stars > 0) return stars;
    // Older saves hold the stars of some nodes under their runner id.
    return storedStars(getLevelId(getLevelWorld(id), getLevelNum(id), LevelMode::Runner));
}

int Utils::setStarsForLevel(LevelId id, int stars) {
    // A worse run can't lower a result: with 2 stars stored, a run worth 1 stores and returns 2.
    const int best = std::max(stars, getStarsForLevel(id));
    if (getLevelMode(id) == LevelMode::Maze) store.set(olderStarsKey(id), best);
    store.save(keys::stars(id), best);
    return best;
}

// Finds the first node without stars, so a gap counts: with stars on nodes 1, 2 and 4 the answer
// is 3. The last node is not tested, as it is the answer either way.
int Utils::getMaxLevel(LevelMode mode) {
    for (int node = 1; node < kLevelCount; ++node) {
        if (getStarsForLevel(levelAt(node, mode)) == 0) {
            DebugFile("aaa1 mode %d max level %d", digitOf(mode), node);
            return node;
        }
    }
    DebugFile("aaa3 mode %d max level %d", digitOf(mode), kLevelCount);
    return kLevelCount;
}

int Utils::getNumStars(int modeMask) {
    int sum = 0;
    for (const LevelMode mode : {LevelMode::Runner, LevelMode::Maze}) {
        if ((modeMask & digitOf(mode)) == 0) continue;
        for (int node = 1; node <= kLevelCount; ++node) sum += getStarsForLevel(levelAt(node, mode));
    }
    return sum;
}

// Ids are ready up to 12009; from 12010 on, only the listed bonus levels are, so 12013 is ready
// and 12011 is not.
bool Utils::levelReady(LevelId id) { return id < kFirstUnbuiltLevel || std::ranges::count(kBuiltBonusLevels, id) > 0; }

bool Utils::hasShop(LevelId id) {
    return getLevelMode(id) == LevelMode::Maze && getLevelIndex(id) > kLevelsWithoutShop;
}

bool Utils::hasBuilding(int node) const { return entryOf(mapAltPath, node) >= 1; }

bool Utils::bonusAlreadyCollected(int node) const {
    // A chest has no result of its own. collectChest() gives its building id stars, and those are
    // what is looked for here.
    return entryOf(mapNodeKind, node) == LevelMode::Chest && isDone(node, LevelMode::Building);
}

// A node opens once the one before it is done. If that one has a building, the building must be
// done, and stars in its maze alone are not enough.
bool Utils::playableAltLevel(int node) const {
    if (node == 1 || isDone(node, LevelMode::Building)) return true;
    return isDone(node - 1, hasBuilding(node - 1) ? LevelMode::Building : LevelMode::Maze);
}

LevelId Utils::getNextLevelId(LevelId id) const {
    const LevelMode mode = getLevelMode(id);
    const int node = std::clamp(getLevelIndex(id), 0, kLevelCount);
    const int next = node + 1;
    // A chest that was already collected counts as no building, so the way does not lead to it
    // twice.
    const bool buildingAhead = hasBuilding(next) && !bonusAlreadyCollected(next);

    // Only a road node without a building turns off into a row. With buildings on nodes 5 to 7,
    // maze 4 leads to building 5, but maze 5 leads on to maze 6, or the player would enter the row
    // again after coming back from it.
    if (mode == LevelMode::Maze && buildingAhead && !hasBuilding(node)) return levelAt(next, LevelMode::Building);
    if (mode != LevelMode::Building || buildingAhead) return levelAt(next, mode);

    // The row of buildings ends here: back to the road, where it branched off.
    int beforeRow = node;
    while (beforeRow >= 1 && hasBuilding(beforeRow)) --beforeRow;
    // In the same example, building 7 has nothing ahead; the walk back stops at node 4, and the
    // player goes on with maze 5.
    return levelAt(beforeRow + 1, LevelMode::Maze);
}

LevelMode Utils::kindOfLevel(LevelId id) const {
    if (getLevelMode(id) != LevelMode::Building) return getLevelMode(id);
    const LevelMode kind = entryOf(mapNodeKind, getLevelIndex(id));
    return kind > LevelMode::None ? kind : LevelMode::Maze;
}

LevelMode Utils::startLevel(LevelId id, Node& host, bool backToMenu) {
    // Both keys are written before the switch, so the screen that opens finds the new level in the
    // store.
    store.set(keys::kLastLevel, id);
    store.save(keys::kCurLevel, id);
    AdsHandler::getShared()->resetListerners();

    const LevelMode kind = kindOfLevel(id);
    switch (kind) {
        case LevelMode::Chest: collectChest(id, host, backToMenu); break;
        case LevelMode::Match3: routes::startMatch3(id); break;
        case LevelMode::Runner:
            routes::startRunner();
            playLevelMusic(id, true);
            break;
        // Mazes come here, and so does a kind that has no case of its own.
        default: routes::startMaze(id); break;
    }
    return kind;
}

void Utils::collectChest(LevelId id, Node& host, bool backToMenu) {
    // The card is awarded while the arguments are evaluated, before the chest opens. The stars
    // below then mark the chest as collected and open the node after it.
    routes::openChest(host, awardCards(1), kDiamondsInChest, backToMenu);
    setStarsForLevel(id, kMaxStars);
}

}  // namespace mippo
