#pragma once

#include "bake/maze/Maze.h"

namespace mippo::bake {

/// Throws an `Error`, with line and column, for the first thing that would make the level unfair or unplayable.
void checkRules(const Maze& maze);

/// Where Mippo can get to, on foot and by tube, without brushing a trap or a hole.
Grid<bool> reachableCells(const Maze& maze);

/// True when a stroke on the far side of a wall would snap to an item on this cell.
bool isBesideThinWall(const Maze& maze, Cell cell);

}  // namespace mippo::bake
