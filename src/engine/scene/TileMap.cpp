/*
 * Draws the tiles in view and keeps on the card the tile sets that are near it. In its draw, the
 * map has each visible layer stamp the current frame number on the sets it has tiles of near the
 * view, then puts up, awaits or releases each set's texture by that stamp. Layers share the map's
 * grid, and both stamping and drawing find their tiles through forEachTileIn.
 */
#include "engine/scene/TileMap.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/Renderer.h"

namespace mippo {
namespace {

/// How far beyond the view tile sets are kept on the card.
constexpr float kCellsNear = 4;

/// The cell that holds a coordinate, kept from 0 to `count`.
int cellAt(float coordinate, float cellSize, int count) {
    // With cells of 32, 100 gives 3. A coordinate past the map gives `count`, one beyond the last
    // cell, which tileAt answers with 0. The limit comes before the cast, as casting a float too
    // large for an int is undefined.
    return coordinate > 0 ? static_cast<int>(std::min(coordinate / cellSize, static_cast<float>(count))) : 0;
}

/// From the centre of one outermost pixel to the other's, so that filtering never reaches a neighbouring tile.
Rect betweenPixelCentres(const Rect& region) {
    // A region at 32, 0 of 32 by 32 becomes 32.5, 0.5 of 31 by 31.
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
    // Row by row: with 10 columns, column 3 of row 2 is entry 23. This relies on one id for each
    // cell, which the file's reader has checked.
    return hasCell(column, row) ? ids_[row * grid_->columns + column] : 0;
}

void TileLayer::setTile(int column, int row, int id) {
    if (hasCell(column, row)) ids_[row * grid_->columns + column] = id;
}

void TileLayer::forEachTileIn(const Rect& region, const std::function<void(const Tile&, Vec2)>& visit) const {
    // A large tile reaches up and to the right, into the region from a cell outside it.
    const Size cell = grid_->cell;
    // With cells of 32, a largest tile of 96 and a region starting at 200, this looks from 136,
    // which is cell 4. Its tile may span 128 to 224, while one in cell 3 ends at 192.
    const int left = cellAt(region.left() - grid_->largestTile.width + cell.width, cell.width, grid_->columns);
    const int bottom = cellAt(region.bottom() - grid_->largestTile.height + cell.height, cell.height, grid_->rows);
    const int right = cellAt(region.right(), cell.width, grid_->columns);
    const int top = cellAt(region.top(), cell.height, grid_->rows);
    // From the top row down, so that a tall tile comes after the row above, which it overlaps.
    for (int y = top; y >= bottom; --y) {
        for (int x = left; x <= right; ++x) {
            // Here y counts up from the bottom but rows count down from the top: of 10 rows, y 0
            // is row 9.
            if (const Tile* tile = grid_->tile(tileAt(x, grid_->rows - 1 - y))) {
                visit(*tile, {static_cast<float>(x) * cell.width, static_cast<float>(y) * cell.height});
            }
        }
    }
}

void TileLayer::gatherTiles(const Rect& view) {
    inView_.clear();
    forEachTileIn(view, [this](const Tile& tile, Vec2 corner) { inView_.push_back({&tile, corner}); });
    // Groups tiles by set, opaque ones first. The sort must be stable: overhanging tiles share one
    // pass, and their overlap depends on the order of the visit.
    std::ranges::stable_sort(inView_, {}, [](const PlacedTile& placed) { return placed.tile->pass; });
}

void TileLayer::markNearTileSets(const Rect& region, long frame) const {
    forEachTileIn(region, [&](const Tile& tile, Vec2) { grid_->sets[tile.set].nearInFrame = frame; });
}

void TileLayer::draw(Renderer& renderer, const DrawState& state) {
    // The inverse transform brings the view into the layer's own coordinates, in which cells are
    // measured.
    gatherTiles(state.transform.inverse().apply(renderer.view()));
    const Colour tint = makeTint(colour(), state.opacity, state.brightness);
    for (const auto& [tile, corner] : inView_) {
        const Paint paint{.texture = tile->texture, .opaque = tile->opaque && tint.a == 255};
        renderer.drawQuad(state.transform, {corner, tile->region.size}, betweenPixelCentres(tile->region), tint, paint);
    }
}

TileMap::TileMap(std::string_view fileName) {
    auto file = TileMapFile::load(fileName);
    // The grid stays the empty one from the member's initialiser, so the accessors and the
    // destructor need no null check.
    if (!file) return;
    grid_ = file->grid.get();
    setSize(grid_->size());
    int z = 0;
    for (auto& contents : file->layers) addChild(make<TileLayer>(grid_, std::move(contents)), z++);
}

void TileMap::draw(Renderer& renderer, const DrawState& state) {
    // Far enough that a set is decoded in the background before a scroll brings it in.
    const Rect view = state.transform.inverse().apply(renderer.view());
    // Cells of 32 by 32 give 128 points on every side.
    const float margin = std::max(grid_->cell.width, grid_->cell.height) * kCellsNear;
    const Rect near{view.origin - Vec2{margin, margin}, {view.size.width + 2 * margin, view.size.height + 2 * margin}};
    const long frame = renderer.frameNumber();
    for (const auto& child : children()) {
        const auto* layer = dynamic_cast<const TileLayer*>(child.get());
        if (layer && layer->isVisible()) layer->markNearTileSets(near, frame);
    }

    for (const TileSet& set : grid_->sets) {
        Texture& texture = *set.texture;
        if (set.nearInFrame == frame) {
            if (texture.isUp()) continue;
            if (!texture.isWaiting()) {
                // The flag makes the request go out once; later frames only ask whether decoding
                // is done, and the texture goes up in the first frame that finds it so.
                if (!std::exchange(set.preloading, true)) Image::preload(set.image);
                if (Image::isDecoding(set.image)) continue;
            }
            texture.putUp();
            set.preloading = false;
        } else if (texture.isUp() || texture.isWaiting()) {
            texture.release();
        } else if (std::exchange(set.preloading, false)) {
            // It went before its picture was decoded.
            Image::forgetPreload(set.image);
        }
    }
}

TileMap::~TileMap() {
    for (const TileSet& set : grid_->sets) {
        if (set.preloading) Image::forgetPreload(set.image);
    }
}

TileLayer* TileMap::layer(std::string_view name) const {
    for (const auto& child : children()) {
        auto* candidate = dynamic_cast<TileLayer*>(child.get());
        // Other kinds of children are passed over, and of two layers with the same name the first
        // is returned.
        if (candidate && candidate->name() == name) return candidate;
    }
    return nullptr;
}

}  // namespace mippo
