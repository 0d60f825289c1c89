/*
 * Reads level sites out of a tile map, finds them again by level or by point, and swaps their
 * tiles to light or dim them. The constructor scans the map once into nodes_, which has a maze
 * slot and a building slot for each node number, and the other methods look levels up there. The
 * scan has to come before any lighting, because it recognises a site by its unlit anchor tile. If
 * a layer it needs is missing, nodes_ stays empty and lookups find nothing.
 */
#include "screens/levels/WorldMap.h"

#include <span>

#include "engine/core/Format.h"
#include "engine/platform/Log.h"
#include "services/Utils.h"

namespace mippo {
namespace {

constexpr char kFileName[] = "level.tmx";
constexpr float kScale = 1.2f;
constexpr int kSiteTiles = 3;

// Two tile numbers for the same thing. Matching either one lets a site be lit or dimmed
// repeatedly, whatever its present state.
struct TilePair {
    int off;
    int lit;
};

// A digit is its tile number less this one, so tile 150 reads as 3.
constexpr int kZeroDigitTile = 147;
constexpr TilePair kAnchor{143, 194};
constexpr TilePair kMaze{145, 196}, kRunner{146, 197}, kChest{168, 219}, kSurprise{171, 222}, kMatch3{172, 223};
constexpr TilePair kKinds[] = {kMaze, kRunner, kChest, kSurprise, kMatch3};
constexpr TilePair kStars[kMaxStars] = {{137, 138}, {139, 140}, {141, 142}};
constexpr TilePair kBuildings[] = {{18, 27}, {19, 28}, {20, 29}, {21, 30}, {22, 31},
                                   {23, 32}, {24, 33}, {25, 34}, {26, 51}};

LevelMode modeOfBuilding(int kindTile) {
    switch (kindTile) {
        case kRunner.off: return LevelMode::Runner;
        case kChest.off: return LevelMode::Chest;
        case kMatch3.off: return LevelMode::Match3;
        // Drawn on each call, so asking twice about the same building may give two answers.
        case kSurprise.off: return Utils::randVal(1, 100) <= 50 ? LevelMode::Runner : LevelMode::Match3;
        default: return LevelMode::None;
    }
}

/// Leaves alone a tile that is in none of the pairs.
void light(TileLayer& layer, int column, int row, std::span<const TilePair> pairs, bool lit) {
    const int tile = layer.tileAt(column, row);
    for (const TilePair& pair : pairs) {
        if (tile == pair.off || tile == pair.lit) layer.setTile(column, row, lit ? pair.lit : pair.off);
    }
}

}  // namespace

WorldMap::WorldMap() {
    tiles_ = addChild(make<TileMap>(kFileName));
    tiles_->setScale(kScale);
    setSize(tiles_->size() * kScale);
    if (TileLayer* back = tiles_->layer("Back")) back->setVisible(false);

    types_ = tiles_->layer("Type");
    buildings_ = tiles_->layer("Buildings");
    TileLayer* tens = tiles_->layer("Digit xx");
    TileLayer* units = tiles_->layer("Digit x");
    // A site can only be found once types_ is set, which is why highlightLevel tests buildings_
    // but not types_.
    if (!types_ || !tens || !units) return;
    // Both digits of a number lie in the same cell, one on each layer; the shift sets them side by
    // side.
    tens->setX(-5);
    units->setX(5);
    findSites(*tens, *units);
}

void WorldMap::findSites(const TileLayer& tens, const TileLayer& units) {
    for (int column = 0; column < tiles_->columns(); ++column) {
        for (int row = 0; row < tiles_->rows(); ++row) {
            if (types_->tileAt(column, row) != kAnchor.off) continue;
            // Tens tile 148 and units tile 150 give 10 * 1 + 3 = 13. A tile below the zero digit
            // in the tens makes the number negative, which is reported below.
            const long node = 10L * (long{tens.tileAt(column, row)} - kZeroDigitTile) +
                              (long{units.tileAt(column, row)} - kZeroDigitTile);
            // The kind is read from the middle tile of the three by three site.
            const Site site{column, row, types_->tileAt(column + 1, row + 1)};
            if (node < 0 || node > kLastNode || site.kindTile < 1) {
                reportBadResource(kFileName, format("the node at tile %d, %d has no number or no kind", column, row));
                continue;
            }
            (site.kindTile == kMaze.off ? nodes_[node].maze : nodes_[node].building) = site;
        }
    }
}

void WorldMap::publishBuildings() const {
    for (int node = 0; node <= kLastNode; ++node) {
        // Finds the first node after an unbroken row of buildings. With buildings on 5, 6 and 7
        // only, all three get 7 as the end of their path, and node 8 gets 0. A row that runs up to
        // kLastNode has no node after it and doesn't count.
        int pastRow = node;
        while (pastRow <= kLastNode && nodes_[pastRow].building) ++pastRow;
        // A row of buildings needs a node after it to lead back to the road.
        const bool counts = pastRow > node && pastRow <= kLastNode;
        utils().mapAltPath[node] = counts ? pastRow - 1 : 0;
        utils().mapNodeKind[node] = counts ? modeOfBuilding(nodes_[node].building->kindTile) : LevelMode::None;
    }
}

std::optional<WorldMap::Site> WorldMap::siteFor(LevelId level) const {
    const int node = Utils::getLevelIndex(level);
    if (node < 1 || node > kLastNode) return std::nullopt;
    // Every mode other than Maze means the building, whichever game it holds.
    return Utils::getLevelMode(level) == LevelMode::Maze ? nodes_[node].maze : nodes_[node].building;
}

void WorldMap::highlightLevel(LevelId level, std::optional<int> stars, bool lit) {
    const auto site = siteFor(level);
    if (!site || !buildings_ || site->column == 0 || site->row == 0) return;

    const auto [column, row, kindTile] = *site;
    types_->setTile(column, row, lit ? kAnchor.lit : kAnchor.off);
    // The building's picture is in the anchor's column, two rows down, on a layer of its own. At a
    // site without one, light finds no matching tile and changes nothing.
    light(*buildings_, column, row + 2, kBuildings, lit);
    light(*types_, column + 1, row + 1, kKinds, lit);
    for (int i = 0; stars && i < kMaxStars; ++i) {
        // The stars fill the site's bottom row from the left: a count of 2 lights the first two
        // and dims the third.
        types_->setTile(column + i, row + 2, i < *stars ? kStars[i].lit : kStars[i].off);
    }
}

std::optional<Rect> WorldMap::siteOf(LevelId level) const {
    const auto site = siteFor(level);
    if (!site) return std::nullopt;
    const Size tile = tiles_->tileSize() * kScale;
    // Rows count from the top but y from the bottom. In a map of 60 rows, a site at row 10 starts
    // 60 - 10 - 3 = 47 tiles up.
    const Vec2 corner{site->column, tiles_->rows() - site->row - kSiteTiles};
    return Rect{{corner.x * tile.width, corner.y * tile.height}, tile * kSiteTiles};
}

std::vector<LevelId> WorldMap::levelsAt(Vec2 point) const {
    std::vector<LevelId> levels;
    for (int node = 1; node <= kLastNode; ++node) {
        for (const LevelMode mode : {LevelMode::Maze, LevelMode::Building}) {
            const LevelId level = Utils::levelAt(node, mode);
            const auto site = siteOf(level);
            // A point exactly on a site's lower edge is left out, so where two sites meet one
            // above the other it isn't counted for the upper one.
            if (site && site->contains(point) && point.y > site->bottom()) levels.push_back(level);
        }
    }
    return levels;
}

}  // namespace mippo
