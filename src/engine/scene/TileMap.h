#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace mippo {

/// One layer of a tile map. Columns count from the left and rows from the top; tile id 0 is an empty cell.
class TileLayer : public Node {
public:
    const std::string& name() const;
    /// 0 outside the map.
    int tileAt(int column, int row) const;
    /// Does nothing outside the map.
    void setTile(int column, int row, int id);
};

/// An orthogonal TMX map with CSV layers, anchored at its lower-left corner. Only tiles in view are drawn.
class TileMap : public Node {
public:
    /// A missing or damaged file is reported and gives a map without layers.
    explicit TileMap(std::string_view fileName);

    int columns() const;
    int rows() const;
    Size tileSize() const;
    /// Null when there is none of that name.
    TileLayer* layer(std::string_view name) const;
};

}  // namespace mippo
