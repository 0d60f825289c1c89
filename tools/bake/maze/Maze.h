#pragma once

#include <map>

#include "bake/maze/Grid.h"
#include "bake/maze/Legend.h"
#include "bake/maze/Setting.h"

namespace mippo::bake {

/// A character is about twice as high as it is wide, so a row of the source is two rows of cells.
constexpr int kCellsPerRow = 2;

/// A niche is the cell of a tube or the exit: open to walk into, but drawn as the wall that the hole is in.
enum class Ground { Floor, SlowFloor, Niche, Wall, Furniture };

struct MazeObject {
    const ObjectKind* kind;
    Cell cell;
    Cell facing;  ///< The way out of its niche, if it has one.
};

/// A straight stretch of a patrol route.
struct Leg {
    char from, to;
    Place source;
};

/// A level as its source describes it. docs/mazes.md describes the format.
struct Maze {
    fs::path file;
    std::vector<int> rowLines;  ///< The line of the source that each row of text is on.
    Grid<Ground> ground;
    std::vector<MazeObject> objects;  ///< In reading order.
    std::map<char, Cell> waypoints;
    std::vector<Leg> legs;
    std::vector<Setting> look;  ///< Its changes to the theme of its world.

    /// True for walls, furniture and everything beyond the edges.
    bool isSolid(Cell cell) const { return ground[cell] == Ground::Wall || ground[cell] == Ground::Furniture; }
    bool isFloor(Cell cell) const { return ground[cell] == Ground::Floor || ground[cell] == Ground::SlowFloor; }
    bool looksLikeWall(Cell cell) const { return ground[cell] == Ground::Wall || ground[cell] == Ground::Niche; }

    std::vector<MazeObject> all(Role role) const;

    /// Throws an `Error` that points at the character which made this cell.
    [[noreturn]] void refuse(Cell cell, const std::string& reason) const;
};

/// Reads a maze source, and refuses what cannot be read. `checkRules` says whether it is a sound level.
Maze parseMaze(const std::string& text, const fs::path& file);

}  // namespace mippo::bake
