#pragma once

// What every part of the runner needs to know about the level being played.
namespace mippo {

/// The scenery. The numbers are stored, and count the bands of a pattern file.
enum class RunnerTheme { ZorvHouse = 0, Garden = 1, MippoHouse = 2 };
inline constexpr int kRunnerThemeCount = 3;

/// The level indexes that teach the moves.
namespace lesson {
/// Jump, slide and tap. The run stops before each obstacle, and nothing hurts.
inline constexpr int kFirst = 7;
/// Sprint, climb a table and jump, in the same way.
inline constexpr int kSecond = 8;
/// Dynamite, switch and sign, with hints but in earnest.
inline constexpr int kThird = 9;
/// Its first box would carry a pointing hand; the map has no runner so early.
inline constexpr int kTutorialBox = 3;
}  // namespace lesson

/// Node tags by which the runner's parts find each other.
namespace runner_tag {
inline constexpr int kCollisionSprite = 10;
inline constexpr int kHero = 11;
inline constexpr int kObstacle = 12;
inline constexpr int kStrip = 100;
inline constexpr int kFloor = 110;
}  // namespace runner_tag

/// The index, from 1 to 120, of the stored current level.
int runnerLevelIndex();

/// The early levels stay in the cat's house; the garden and then the mouse's house join the round later.
RunnerTheme themeOfLevel(int levelIndex);

/// The stored theme of the run, as an index into tables with a row for each.
int runnerThemeIndex();

}  // namespace mippo
