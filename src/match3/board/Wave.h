#pragma once

#include "match3/board/GridLayer.h"

namespace mippo {

/// All that goes off in one pass over the board.
struct GridLayer::Wave {
    enum Sound {
        kBigBomb = 1,
        kBomb = 2,
        kColourBomb = 4,
        kColourBombFormed = 8,
        kMatch = 16,
        kStripe = 32,
    };

    /// Adds a tile that a blast has reached, and lends a colour bomb the blast's hue. False when the cell was empty
    /// or the tile is in the wave already.
    bool catchTile(CandySprite* tile, int blastHue) {
        if (!isNewMatch(tiles, tile)) return false;
        if (tile->hue == kNoHue) tile->hue = blastHue;
        tiles.push_back(tile);
        unspent.push_back(tile);
        return true;
    }

    Tiles tiles;
    /// Those whose own blast is still to be worked out.
    Tiles unspent;
    int sounds = kMatch;
};

/// A ray's speed, and so the wait between the explosions along it.
inline constexpr float kRaySecondsPerCell = 0.1f;

}  // namespace mippo
