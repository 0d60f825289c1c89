/*
 * Builds a level from a maze source: it takes the numbers from the file's name, parses the maze,
 * checks its rules and only then composes the room.
 */
#include "bake/maze/Level.h"

#include <sstream>

#include "bake/core/Files.h"
#include "bake/maze/Rules.h"

namespace mippo::bake {

std::string Level::assetStem() const {
    return "classic/lev" + std::to_string(world) + "-" + std::to_string(number - 1);
}

LevelBuilder::LevelBuilder(Workbench& bench) : images_(bench) {
    const fs::path file = bench.folders().content / "mazes/themes.txt";
    themes_ = parseThemes(bench.read(file), file, images_);
}

Level LevelBuilder::build(const std::string& source, const fs::path& file) const {
    Level level;
    char dash = 0;
    // "03-01" gives 3, '-' and 1. A missing part leaves a 0 behind, which the test below refuses.
    std::istringstream(file.stem()) >> level.world >> dash >> level.number;
    if (dash != '-' || level.number < 1 || !themes_.contains(level.world)) {
        throw Error({file}, "must be named WORLD-LEVEL.maze, after a world in themes.txt");
    }
    level.maze = parseMaze(source, file);
    checkRules(level.maze);
    // A copy, so that this maze's changes do not reach other levels of the world.
    Theme theme = themes_.at(level.world);
    for (const Setting& change : level.maze.look) theme.apply(change, images_);
    level.room = composeRoom(level.maze, theme, images_, level.number);
    return level;
}

std::vector<fs::path> mazeSources(const Folders& folders) { return filesBelow(folders.content / "mazes", ".maze"); }

}  // namespace mippo::bake
