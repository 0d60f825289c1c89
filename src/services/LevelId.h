#pragma once

namespace mippo {

/// World x 1000 + level number x 10 + mode digit: 1012 is the first maze, 3053 the building beside maze 3-5.
using LevelId = int;

/// The last digit of a level id, and the kind of a building on the world map.
enum class LevelMode {
    None = 0,
    Runner = 1,
    Maze = 2,
    Building = 3,  ///< The bonus building beside a maze; `Utils::mapNodeKind` says what is in it.
    Match3 = 4,
    Chest = 6,  ///< Only ever the kind of a building, never the digit of an id.
};

constexpr int digitOf(LevelMode mode) { return static_cast<int>(mode); }

inline constexpr int kLevelsPerWorld = 10;
inline constexpr int kLevelCount = 120;
inline constexpr int kMaxStars = 3;

}  // namespace mippo
