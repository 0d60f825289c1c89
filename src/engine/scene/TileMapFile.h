#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Texture.h"

namespace mippo {

struct Tile {
    /// Null for an id that no tile set has.
    Ref<Texture> texture;
    /// Its tile set's place in `TileGrid::sets`.
    int set = 0;
    /// In pixels from the texture's top-left corner.
    Rect region;
    bool opaque = false;
    /// Tiles that fit their cells cannot overlap, so they are drawn in passes: two for each tile set, its opaque tiles
    /// and its others. Larger tiles share the last pass.
    int pass = 0;
};

/// The picture of a tile set. The map keeps only those near the view on the card.
struct TileSet {
    Ref<Texture> texture;
    std::string image;
    static constexpr long kNeverNear = -1;
    /// The last frame in which a layer had one of its tiles near the view.
    mutable long nearInFrame = kNeverNear;
    /// Its picture has been asked to be decoded in the background, and not taken yet.
    mutable bool preloading = false;
};

/// What all the layers of a map share.
struct TileGrid : RefCounted {
    int columns = 0;
    int rows = 0;
    Size cell;
    Size largestTile;
    /// By id.
    std::vector<Tile> tiles;
    std::vector<TileSet> sets;

    Size size() const { return {cell.width * static_cast<float>(columns), cell.height * static_cast<float>(rows)}; }
    /// Null for an empty cell or an unknown id.
    const Tile* tile(int id) const {
        return id > 0 && id < std::ssize(tiles) && tiles[id].texture ? &tiles[id] : nullptr;
    }
};

/// The contents of a TMX file.
struct TileMapFile {
    struct Layer {
        std::string name;
        bool visible = true;
        /// Row by row from the top.
        std::vector<int> ids;
    };

    Ref<TileGrid> grid;
    std::vector<Layer> layers;

    /// A missing or damaged file is reported and gives nothing. A tile set without its image only lacks its tiles.
    static std::optional<TileMapFile> load(std::string_view fileName);
};

}  // namespace mippo
