#pragma once

#include "bake/core/Files.h"
#include "bake/maze/Level.h"

namespace mippo::bake {

/// A small sound level: two halves joined by a gap, and a cupboard that only the green tube leads to.
inline const std::vector<std::string> kSample = {
    "##################################",  // line 1
    "#####E######1#################1###",
    "##==          ##      ====##     #",
    "##  M         ##          ##     #",
    "##            ##  a    b  ##  @  #",  // line 5
    "##  . . .     ##      Z   ##     #",
    "##     ~.~                ##     #",
    "##                        ##     #",
    "##################################",
    "route: a b",  // line 10
};

/// Text written over the sample, at a line and a column that count from 1. Line 11 is a new one.
struct Edit {
    int line, column;
    std::string text;
};

inline std::string sampleWith(const std::vector<Edit>& edits = {}) {
    std::vector<std::string> lines = kSample;
    lines.emplace_back();
    for (const Edit& edit : edits) lines.at(edit.line - 1).replace(edit.column - 1, edit.text.size(), edit.text);
    std::string source;
    for (const std::string& line : lines) source += line + '\n';
    return source;
}

/// A builder with the game's own room images and themes.
inline const LevelBuilder& gameRooms() {
    static Workbench bench({.content = MIPPO_CONTENT_DIR});
    static const LevelBuilder builder(bench);
    return builder;
}

/// Every level of the game.
inline const std::vector<Level>& gameLevels() {
    static const std::vector<Level> levels = [] {
        std::vector<Level> built;
        for (const fs::path& file : mazeSources({.content = MIPPO_CONTENT_DIR})) {
            built.push_back(gameRooms().build(readFile(file), file));
        }
        return built;
    }();
    return levels;
}

}  // namespace mippo::bake
