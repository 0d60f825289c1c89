/*
 * Reads an orthogonal TMX map into a grid and its layers, or gives nothing if a check fails. load
 * parses the text, readMap checks the map's shape and the ids of each layer, and readTileSet then
 * adds each set's tiles to the one grid, where a tile's index is the id that the layers use. A set
 * whose image does not load is left out without failing the map.
 */
#include "engine/scene/TileMapFile.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <pugixml.hpp>

#include "engine/io/Files.h"
#include "engine/platform/Log.h"

namespace mippo {
namespace {

// Also keeps columns times rows within an int: 8192 times 8192 is 67,108,864.
constexpr int kLargestSide = 8192;
constexpr int kLargestId = 1 << 16;
// Sorts after every set's own passes, which reach at most 2 * 65536 + 1.
constexpr int kLastPass = std::numeric_limits<int>::max();

/// An attribute that is missing counts as 0.
std::optional<int> number(pugi::xml_node element, const char* name, int least, int most = kLargestSide) {
    const int value = element.attribute(name).as_int();
    return value >= least && value <= most ? std::optional(value) : std::nullopt;
}

std::string imageOf(pugi::xml_node tileSet, std::string_view mapName) {
    const std::string_view source = tileSet.child("image").attribute("source").value();
    return source.empty() ? "" : files::pathBeside(source, mapName);
}

bool readTileSet(pugi::xml_node element, std::string_view mapName, TileGrid& grid) {
    const auto firstId = number(element, "firstgid", 1, kLargestId);
    const auto width = number(element, "tilewidth", 1);
    const auto height = number(element, "tileheight", 1);
    // Margin and spacing may be left out, as 0 is allowed here; the attributes with a least value
    // of 1 are required.
    const auto margin = number(element, "margin", 0);
    const auto spacing = number(element, "spacing", 0);
    const std::string imageName = imageOf(element, mapName);
    if (!firstId || !width || !height || !margin || !spacing || imageName.empty()) return false;

    // Copies the name, because the texture is given this loader and can outlive the call.
    const auto source = [imageName] { return Image::load(imageName); };
    auto image = source();
    // The set's ids stay without tiles, and the rest of the map still loads.
    if (!image) return true;

    // The last tile has no spacing after it, so one is added before dividing: 138 pixels with
    // margin 2, spacing 2 and tiles of 32 give 136 / 34, or 4 columns. An image smaller than its
    // margins gives 0, and the loops below then never divide by `columns`.
    const int columns = std::max(image->width - 2 * *margin + *spacing, 0) / (*width + *spacing);
    const int rows = std::max(image->height - 2 * *margin + *spacing, 0) / (*height + *spacing);
    const int count = columns * rows;
    if (*firstId + count > kLargestId) return false;
    // Only ever grows, so sets may come in any order of first id.
    if (std::ssize(grid.tiles) < *firstId + count) grid.tiles.resize(*firstId + count);

    const Size size{*width, *height};
    const bool overhangs = size.width > grid.cell.width || size.height > grid.cell.height;
    grid.largestTile = {std::max(grid.largestTile.width, size.width), std::max(grid.largestTile.height, size.height)};
    const int set = static_cast<int>(grid.sets.size());
    for (int i = 0; i < count; ++i) {
        // With the same numbers, tile 5 is in column 1 of row 1, at 36, 36.
        const Vec2 corner{*margin + i % columns * (*width + *spacing), *margin + i / columns * (*height + *spacing)};
        const bool opaque = image->isOpaque({corner, size});
        // A set with first id 1 gets passes 2 and 3, one with first id 17 gets 34 and 35. Tiles
        // larger than a cell can overlap others, so they share the last pass and keep the order in
        // which they are visited.
        const int pass = overhangs ? kLastPass : 2 * *firstId + (opaque ? 0 : 1);
        grid.tiles[*firstId + i] = {nullptr, set, {corner, size}, opaque, pass};
    }
    // Put up when first near the view, which a large map's far tile sets may never be.
    const auto texture = make<Texture>(std::move(*image), source, PutUpLater{});
    // Needs a second loop: the opacity checks read the image, which has only now been moved into
    // the texture.
    for (int i = 0; i < count; ++i) grid.tiles[*firstId + i].texture = texture;
    grid.sets.push_back({texture, imageName});
    return true;
}

std::optional<std::vector<int>> readIds(std::string_view csv) {
    constexpr std::string_view kSeparators = ", \t\r\n";
    std::vector<int> ids;
    for (auto at = csv.find_first_not_of(kSeparators); at != csv.npos; at = csv.find_first_not_of(kSeparators, at)) {
        int id = 0;
        const auto [end, error] = std::from_chars(csv.data() + at, csv.data() + csv.size(), id);
        // Letters, a negative id or a number too large for an int fail the whole layer.
        if (error != std::errc() || id < 0) return {};
        ids.push_back(id);
        // Goes on from the first character after the digits: in "12,7" that is the comma, which
        // the next search skips.
        at = end - csv.data();
    }
    return ids;
}

std::optional<TileMapFile> readMap(pugi::xml_node map, std::string_view fileName) {
    const auto columns = number(map, "width", 1);
    const auto rows = number(map, "height", 1);
    const auto cellWidth = number(map, "tilewidth", 1);
    const auto cellHeight = number(map, "tileheight", 1);
    const std::string_view orientation = map.attribute("orientation").as_string("orthogonal");
    if (!columns || !rows || !cellWidth || !cellHeight || orientation != "orthogonal") return {};

    TileMapFile file{make<TileGrid>()};
    file.grid->columns = *columns;
    file.grid->rows = *rows;
    // Starting from the cell's size means that forEachTileIn never moves its first cell to the
    // right or up.
    file.grid->cell = file.grid->largestTile = {*cellWidth, *cellHeight};
    for (const pugi::xml_node layer : map.children("layer")) {
        auto ids = readIds(layer.child_value("data"));
        // A map of 10 by 5 needs exactly 50 ids; TileLayer indexes them without checking their
        // number again.
        if (!ids || std::cmp_not_equal(ids->size(), *columns * *rows)) return {};
        file.layers.push_back(
            {layer.attribute("name").value(), layer.attribute("visible").as_bool(true), std::move(*ids)});
    }
    const auto tileSets = map.children("tileset");
    // All images are requested before the first is waited for, and only once the layers have
    // passed, so a bad layer leaves no preload to forget.
    for (const pugi::xml_node tileSet : tileSets) Image::preload(imageOf(tileSet, fileName));
    for (const pugi::xml_node tileSet : tileSets) {
        if (readTileSet(tileSet, fileName, *file.grid)) continue;
        Image::forgetPreloads();
        return {};
    }
    return file;
}

}  // namespace

std::optional<TileMapFile> TileMapFile::load(std::string_view fileName) {
    auto text = files::read(fileName);
    pugi::xml_document document;
    // Parses inside the text's own memory, so `text` must outlive `document`; it is declared first
    // and thus destroyed last.
    const bool parsed = text && document.load_buffer_inplace(text->data(), text->size());
    // Without a map element the node is null, its numbers read as 0 and readMap refuses it.
    auto file = parsed ? readMap(document.child("map"), fileName) : std::nullopt;
    if (!file) reportBadResource(fileName, text ? "not an orthogonal tile map with CSV layers" : "no such tile map");
    return file;
}

}  // namespace mippo
