/*
 * Picks a command from the arguments: none bakes the project, the others draw an overview picture
 * into a file. Errors thrown anywhere below end up as one message and a failing exit code.
 */
#include <cstdlib>
#include <iostream>

#include "bake/core/Bake.h"
#include "bake/core/Files.h"
#include "bake/maze/Preview.h"
#include "bake/picture/ContactSheet.h"
#include "bake/rig/Script.h"

namespace {

using namespace mippo::bake;

constexpr std::string_view kUsage =
    R"(usage: bake                                       turn content/ into build/assets/
       bake contact OUT.png [xSCALE] PATTERN...   lay pictures out side by side
       bake mazes OUT.png [xSCALE] PATTERN...     draw levels with their objects and routes
)";

Folders projectFolders() {
    const fs::path build = MIPPO_BUILD_DIR;
    const char* sharedCache = std::getenv("MIPPO_BAKE_CACHE");
    // A variable that is set but empty counts as unset.
    return {MIPPO_CONTENT_DIR, build / "assets", sharedCache && *sharedCache ? sharedCache : build / "bake-cache"};
}

void writeContactSheet(decltype(contactSheet)& draw, const fs::path& output, std::vector<std::string> patterns) {
    // Needs at least one pattern, which `main` ensures by its count of arguments. The first may be
    // a scale such as "x2"; if no number follows the x, it stays a pattern and the scale is 1.
    const auto scale = patterns[0].starts_with('x') ? toNumber(patterns[0].substr(1)) : std::nullopt;
    if (scale) patterns.erase(patterns.begin());
    writeFile(output, encodePng(draw(projectFolders(), patterns, scale.value_or(1))));
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty()) {
        const Folders folders = projectFolders();
        // The digest of the running executable serves as the edition, so rebuilding the baker into
        // different bytes makes every job due.
        bake(folders, planAll(folders), std::cout, currentDigest("/proc/self/exe"));
    } else if (arguments[0] == "contact" && arguments.size() >= 3) {
        writeContactSheet(contactSheet, arguments[1], {arguments.begin() + 2, arguments.end()});
    } else if (arguments[0] == "mazes" && arguments.size() >= 3) {
        writeContactSheet(previewMazes, arguments[1], {arguments.begin() + 2, arguments.end()});
    } else {
        std::cerr << kUsage;
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
