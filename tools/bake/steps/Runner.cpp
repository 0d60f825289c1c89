// The runner's patterns, its stages file and its config file go to common/.

#include "bake/core/Files.h"
#include "bake/core/Job.h"
#include "bake/runner/Patterns.h"

namespace mippo::bake {
namespace {

std::vector<Job> planRunner(const Folders& folders) {
    const fs::path root = folders.content / "runner";
    const std::vector<fs::path> sources = filesBelow(root / "patterns", ".pattern");
    // Without patterns nothing is planned, so the config file is not copied either.
    if (sources.empty()) return {};

    // One job does everything, because the stages file needs every parsed pattern. The captured
    // paths are copies, since the job outlives this function.
    const auto bakeAll = [=](Workbench& bench) {
        const fs::path common = "common";
        const auto legend = runner::Legend::parse(root / "legend.txt", bench.read(root / "legend.txt"));
        std::vector<runner::Pattern> patterns;
        for (const fs::path& source : sources) {
            patterns.push_back(runner::Pattern::parse(source, bench.read(source), legend));
            bench.write(common / patterns.back().fileName(), patterns.back().baked(legend));
        }
        // Comes after the loop, when `patterns` is complete and no longer grows. A difficulty that
        // is missing or claimed twice throws here, after the pattern files have been written.
        bench.write(common / "quarmoStages.xml", runner::stagesFile(legend, patterns, root / "patterns"));
        bench.write(common / "quarmoConfig.xml", bench.read(root / "quarmoConfig.xml"));
    };
    return {{"runner patterns", sources, bakeAll}};
}

const Step kStep(planRunner);

}  // namespace
}  // namespace mippo::bake
