#pragma once

#include "match3/board/GridLayer.h"
#include "playtest/driver/Driver.h"

// How the bot plays match-three.
namespace mippo::playtest {

struct Swap {
    Cell from;
    Cell to;
};

/// The swap that promises most, judged by the tiles on show alone; nothing when no swap achieves anything.
std::optional<Swap> bestSwap(const GridLayer& board);

/// Drags a finger from the one cell to the other.
void dragSwap(Driver& driver, const GridLayer& board, Swap swap, float seconds = 0.2f);

}  // namespace mippo::playtest
