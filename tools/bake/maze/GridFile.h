#pragma once

#include "bake/maze/Maze.h"

namespace mippo::bake {

/// The bytes of a level's ".mzproj". The small cheese of the source comes first and is exactly what the game places
/// without a card; after it comes the cheese that only a card brings out, which fills the gaps in the same trails.
std::string encodeGridFile(const Maze& maze);

}  // namespace mippo::bake
