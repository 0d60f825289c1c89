// content/map/level.tmx -> level.tmx, and the drawing content/map/X.svg of each of its tile sets -> map/X.png

#include <sstream>

#include "bake/core/Parallel.h"
#include "bake/map/MapRules.h"
#include "bake/picture/Picture.h"

namespace mippo::bake {
namespace {

/// Tiled cannot draw our SVGs, so the source names each tile set's baked picture.
const fs::path kAssetsSeenFromSource = "../../build/assets";

/// Makes a tile set's <image> name its picture as the game does, and returns that name.
fs::path pointAtAsset(pugi::xml_node image, const Place& map) {
    fs::path asset = fs::path(image.attribute("source").value()).lexically_relative(kAssetsSeenFromSource);
    if (asset.empty() || *asset.begin() != "map") {
        throw Error(map, "a tile set's picture must lie in " + (kAssetsSeenFromSource / "map").string());
    }
    image.attribute("source") = asset.c_str();
    return asset;
}

void bakeTileSet(Workbench& bench, const fs::path& asset) {
    const fs::path drawing = (bench.folders().content / asset).replace_extension(".svg");
    const Picture picture = loadPictures(bench, {drawing}).at(0);
    bench.write(asset, bench.cached("png 1\n" + picture.svg, [&] { return encodePng(render(picture)); }));
}

void bakeWorldMap(Workbench& bench, const fs::path& source) {
    pugi::xml_document document;
    const auto parsed = document.load_string(bench.read(source).c_str());
    if (!parsed) throw Error({source}, parsed.description());
    checkWorldMap(document.child("map"), source);

    std::vector<fs::path> pictures;
    for (const pugi::xml_node tileSet : document.child("map").children("tileset")) {
        pictures.push_back(pointAtAsset(tileSet.child("image"), {source}));
    }
    parallelFor(pictures.size(), [&](std::size_t i) { bakeTileSet(bench, pictures[i]); });

    std::ostringstream text;
    document.save(text, " ");
    bench.write(source.filename(), text.str());
}

std::vector<Job> planWorldMap(const Folders& folders) {
    const fs::path source = folders.content / "map/level.tmx";
    if (!fs::exists(source)) return {};
    return {{"world map", {source}, [=](Workbench& bench) { bakeWorldMap(bench, source); }}};
}

const Step kStep(planWorldMap);

}  // namespace
}  // namespace mippo::bake
