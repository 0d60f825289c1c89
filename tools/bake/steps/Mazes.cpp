// content/mazes/**/W-L.maze -> classic/levW-(L-1).mzproj and .xml; content/art/rooms/ -> the packed room images

#include "bake/core/Parallel.h"
#include "bake/maze/GridFile.h"
#include "bake/maze/Level.h"
#include "maze/level/PackedImages.h"

namespace mippo::bake {
namespace {

void writeLevels(Workbench& bench, const std::vector<fs::path>& sources) {
    const LevelBuilder builder(bench);
    // All rounds share one builder, through const access only. Each round reads its own source and
    // builds its own level, so none depends on the order in which they run.
    parallelFor(sources.size(), [&](std::size_t i) {
        const Level level = builder.build(bench.read(sources[i]), sources[i]);
        bench.write(level.assetStem() + ".mzproj", encodeGridFile(level.maze));
        bench.write(level.assetStem() + ".xml", encodePictureFile(level.room));
    });
}

std::vector<Job> planMazes(const Folders& folders) {
    const std::vector<fs::path> sources = mazeSources(folders);
    // Without mazes there is no room images job either.
    if (sources.empty()) return {};
    return {
        {"mazes", sources, [=](Workbench& bench) { writeLevels(bench, sources); }},
        {"room images", {}, [](Workbench& bench) { bench.write(kPackedImageFile, packRoomImages(bench)); }},
    };
}

const Step kStep(planMazes);

}  // namespace
}  // namespace mippo::bake
