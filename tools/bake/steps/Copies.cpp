// Files that the game reads just as they are written go to the top of the assets, with their sub-folders.

#include "bake/core/Files.h"
#include "bake/core/Job.h"

namespace mippo::bake {
namespace {

std::vector<Job> planCopies(const Folders& folders) {
    std::vector<Job> jobs;
    for (const std::string name : {"data", "shaders"}) {
        const fs::path root = folders.content / name;
        const std::vector<fs::path> files = filesBelow(root);
        const auto copy = [=](Workbench& bench) {
            for (const fs::path& file : files) bench.write(file.lexically_relative(root), bench.read(file));
        };
        if (!files.empty()) jobs.push_back({name, files, copy});
    }
    return jobs;
}

const Step kStep(planCopies);

}  // namespace
}  // namespace mippo::bake
