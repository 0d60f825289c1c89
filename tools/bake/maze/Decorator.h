#pragma once

#include "bake/maze/Walls.h"

namespace mippo::bake {

struct Decoration {
    Stamps onFloor, onWalls, furniture;
};

/// Fills the furniture cells, hangs pictures on the tall faces and lays rugs in the open, all from the theme and with
/// as few repeats as it allows. Furniture cells that no piece fits are an `Error`.
Decoration decorate(const Maze& maze, const Theme& theme, const std::vector<Face>& faces, int levelNumber);

}  // namespace mippo::bake
