#pragma once

#include <string>
#include <vector>

#include "match3/board/GridLayer.h"

// Match-three boards drawn in text, for tests, pictures and figures. The bot does not use them.
namespace mippo::playtest {

/// Rows from the top, tiles parted by spaces. A tile is its hue, then `-` or `|` for a stripe or `*` for a bomb.
/// `@` is a colour bomb, and `.` a tile of hue 5 or 6, laid like a chessboard so that it matches nothing.
using BoardText = std::vector<std::string>;

/// Replaces the board's tiles. The text fills the lower left corner, and the rest is taken as `.`.
void layOut(GridLayer& board, const BoardText& text);
/// A tile as `BoardText` writes it.
std::string tileText(const CandySprite& tile);

}  // namespace mippo::playtest
