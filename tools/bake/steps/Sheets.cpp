// content/art/STEM-N/ -> STEM-N.plist and STEM-N.webp

#include "bake/picture/Sheet.h"

namespace mippo::bake {
namespace {

// The stem and the source list are worked out while planning and copied into the job, which can
// therefore run after this function has returned. The folder content/art/a/b gives the stem a/b.
std::vector<Job> planSheets(const Folders& folders) {
    std::vector<Job> jobs;
    for (const fs::path& folder : sheetFolders(folders)) {
        const fs::path stem = folder.lexically_relative(folders.content / "art");
        const std::vector<fs::path> sources = pictureSources(folder);
        jobs.push_back({"sheet " + stem.string(), sources,
                        [=](Workbench& bench) { writeSheet(bench, stem, loadPictures(bench, sources)); }});
    }
    return jobs;
}

const Step kStep(planSheets);

}  // namespace
}  // namespace mippo::bake
