// content/art/pictures/X.svg -> X.png, and likewise each frame of a rig there

#include "bake/picture/Picture.h"

namespace mippo::bake {
namespace {

void writePictures(Workbench& bench, const fs::path& source, const fs::path& folder) {
    for (const Picture& picture : loadPictures(bench, {source})) {
        // Passed on uncalled, so that drawing and encoding are left to `cached`. The key holds the
        // SVG text but not the picture's name, so pictures with equal text share a key.
        const auto draw = [&] { return encodePng(render(picture)); };
        bench.write(folder / picture.name, bench.cached("png 1\n" + picture.svg, draw));
    }
}

std::vector<Job> planLoosePictures(const Folders& folders) {
    const fs::path root = folders.content / "art/pictures";
    std::vector<Job> jobs;
    for (const fs::path& source : pictureSources(root)) {
        const fs::path name = source.lexically_relative(root);
        // The job runs after this loop has ended, so it holds copies. A source "ui/star.svg" below
        // the root writes into "ui".
        jobs.push_back({"picture " + name.string(), {source}, [=](Workbench& bench) {
                            writePictures(bench, source, name.parent_path());
                        }});
    }
    return jobs;
}

const Step kStep(planLoosePictures);

}  // namespace
}  // namespace mippo::bake
