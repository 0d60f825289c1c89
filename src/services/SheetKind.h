#pragma once

namespace mippo {

/// Which set of sprite sheets a screen needs; see `Utils::updateTextures`.
enum class SheetKind {
    None = 0,
    Menus = 1,
    RunnerZorv = 11,
    RunnerGarden = 12,
    RunnerMippo = 13,
    MazeFirst = 21,  ///< The three maze kinds share their sheets.
    MazeSecond = 22,
    Maze = 23,
    Match3 = 31,
};

}  // namespace mippo
