#include "engine/scene/TileMap.h"

#include <algorithm>

#include "engine/graphics/Renderer.h"

namespace mippo {
namespace {

/// The cell that holds a coordinate, kept from 0 to `count`.
int cellAt(float coordinate, float cellSize, int count) {
    return coordinate > 0 ? static_cast<int>(std::min(coordinate / cellSize, static_cast<float>(count))) : 0;
}

/// From the centre of one outermost pixel to the other's, so that filtering never reaches a neighbouring tile.
Rect betweenPixelCentres(const Rect& region) {
    return {region.origin + Vec2{0.5f, 0.5f}, {region.size.width - 1, region.size.height - 1}};
}

}  // namespace

TileLayer::TileLayer(Ref<const TileGrid> grid, TileMapFile::Layer contents)
    : grid_(std::move(grid)), name_(std::move(contents.name)), ids_(std::move(contents.ids)) {
    setSize(grid_->size());
    setVisible(contents.visible);
}

bool TileLayer::hasCell(int column, int row) const {
    return column >= 0 && column < grid_->columns && row >= 0 && row < grid_->rows;
}

int TileLayer::tileAt(int column, int row) const {
    return hasCell(column, row) ? ids_[row * grid_->columns + column] : 0;
}

void TileLayer::setTile(int column, int row, int id) {
    if (hasCell(column, row)) ids_[row * grid_->columns + column] = id;
}

void TileLayer::gatherTiles(const Rect& view) {
    // A large tile reaches up and to the right, into the view from a cell outside it.
    const Size cell = grid_->cell;
    const int left = cellAt(view.left() - grid_->largestTile.width + cell.width, cell.width, grid_->columns);
    const int bottom = cellAt(view.bottom() - grid_->largestTile.height + cell.height, cell.height, grid_->rows);
    const int right = cellAt(view.right(), cell.width, grid_->columns);
    const int top = cellAt(view.top(), cell.height, grid_->rows);

    inView_.clear();
    for (int y = top; y >= bottom; --y) {
        for (int x = left; x <= right; ++x) {
            const Tile* tile = grid_->tile(tileAt(x, grid_->rows - 1 - y));
            if (tile)
                inView_.push_back({tile, {static_cast<float>(x) * cell.width, static_cast<float>(y) * cell.height}});
        }
    }
    std::ranges::stable_sort(inView_, {}, [](const PlacedTile& placed) { return placed.tile->pass; });
}

void TileLayer::draw(Renderer& renderer, const DrawState& state) {
    gatherTiles(state.transform.inverse().apply(renderer.view()));
    const Colour tint = makeTint(colour(), state.opacity, state.brightness);
    for (const auto& [tile, corner] : inView_) {
        const Paint paint{.texture = tile->texture, .opaque = tile->opaque && tint.a == 255};
        renderer.drawQuad(state.transform, {corner, tile->region.size}, betweenPixelCentres(tile->region), tint, paint);
    }
}

TileMap::TileMap(std::string_view fileName) {
    auto file = TileMapFile::load(fileName);
    if (!file) return;
    grid_ = file->grid.get();
    setSize(grid_->size());
    int z = 0;
    for (auto& contents : file->layers) addChild(make<TileLayer>(grid_, std::move(contents)), z++);
}

TileLayer* TileMap::layer(std::string_view name) const {
    for (const auto& child : children()) {
        auto* candidate = dynamic_cast<TileLayer*>(child.get());
        if (candidate && candidate->name() == name) return candidate;
    }
    return nullptr;
}

}  // namespace mippo
