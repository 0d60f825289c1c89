#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/TileMap.h"
#include "services/LevelId.h"

namespace mippo {

/// The picture of the world, "level.tmx", and the levels that stand on it. Each numbered node has a site for its
/// maze and may have a second one for a bonus building; a site is three tiles square.
class WorldMap : public Node {
public:
    static constexpr int kLastNode = 119;

    WorldMap();

    /// Tells the services which nodes have buildings and what is in them. Some are drawn by lot each time.
    void publishBuildings() const;
    /// Lights a level's site or dims it; without `stars` they stay as they are.
    void highlightLevel(LevelId level, std::optional<int> stars, bool lit);

    /// The levels whose sites hold this point of the map's own space.
    std::vector<LevelId> levelsAt(Vec2 point) const;
    /// A level's site in the map's own space; nothing when the map has none for it.
    std::optional<Rect> siteOf(LevelId level) const;

private:
    struct Site {
        /// Of the anchor tile, its top-left one.
        int column = 0;
        int row = 0;
        int kindTile = 0;
    };
    struct Sites {
        std::optional<Site> maze;
        std::optional<Site> building;
    };

    void findSites(const TileLayer& tens, const TileLayer& units);
    std::optional<Site> siteFor(LevelId level) const;

    TileMap* tiles_ = nullptr;
    TileLayer* types_ = nullptr;
    TileLayer* buildings_ = nullptr;
    std::array<Sites, kLastNode + 1> nodes_;
};

}  // namespace mippo
