// content/fonts.txt names each font that the game asks for, and the installed font that fills it.

#include "bake/core/Job.h"
#include "bake/rig/Script.h"

namespace mippo::bake {
namespace {

void copyFonts(Workbench& bench, const fs::path& list) {
    for (const Statement& line : parseScript(bench.read(list), list)) {
        Words words(line);
        const std::string name = words.take("the font's name in the game");
        const std::string installed = words.take("the installed font");
        if (!bench.dependOn(installed)) words.fail(installed + " is not installed; see scripts/packages.txt");
        bench.write("fonts/" + name, bench.read(installed));
    }
}

std::vector<Job> planFonts(const Folders& folders) {
    const fs::path list = folders.content / "fonts.txt";
    if (!fs::exists(list)) return {};
    return {{"fonts", {list}, [=](Workbench& bench) { copyFonts(bench, list); }}};
}

const Step kStep(planFonts);

}  // namespace
}  // namespace mippo::bake
