#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/TileMapFile.h"

namespace mippo {

/// One layer of a tile map. Columns count from the left and rows from the top; tile id 0 is an empty cell.
class TileLayer : public Node {
public:
    TileLayer(Ref<const TileGrid> grid, TileMapFile::Layer contents);

    const std::string& name() const { return name_; }
    /// 0 outside the map.
    int tileAt(int column, int row) const;
    /// Does nothing outside the map.
    void setTile(int column, int row, int id);
    /// Notes, in each tile set that it has a tile of in `region`, that it is near the view in this frame.
    void markNearTileSets(const Rect& region, long frame) const;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct PlacedTile {
        const Tile* tile;
        Vec2 corner;
    };

    bool hasCell(int column, int row) const;
    /// Calls `visit` with each tile whose picture reaches into `region`, and the lower-left corner of its cell.
    void forEachTileIn(const Rect& region, const std::function<void(const Tile&, Vec2)>& visit) const;
    void gatherTiles(const Rect& view);

    Ref<const TileGrid> grid_;
    std::string name_;
    std::vector<int> ids_;
    std::vector<PlacedTile> inView_;
};

/// An orthogonal TMX map with CSV layers, anchored at its lower-left corner. Only tiles in view are drawn.
class TileMap : public Node {
public:
    /// A missing or damaged file is reported and gives a map without layers.
    explicit TileMap(std::string_view fileName);
    /// Forgets the pictures of far tile sets that are still being decoded.
    ~TileMap() override;

    int columns() const { return grid_->columns; }
    int rows() const { return grid_->rows; }
    Size tileSize() const { return grid_->cell; }
    /// Null when there is none of that name.
    TileLayer* layer(std::string_view name) const;
    /// In the file's order.
    const std::vector<TileSet>& tileSets() const { return grid_->sets; }

protected:
    /// Keeps the tile sets that a visible layer has near the view on the card, and frees the others: only a few
    /// rooms of a large map show at once.
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Ref<const TileGrid> grid_ = make<const TileGrid>();
};

}  // namespace mippo
