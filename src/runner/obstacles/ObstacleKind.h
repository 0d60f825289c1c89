#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "runner/RunnerLevel.h"

// The rows of the obstacle families' tables.
namespace mippo {

/// What the cards that grant free hits take an obstacle for.
enum class ObstacleType {
    Other = 0,
    Hole = 1,
    Trap = 2,
    Table = 3,
    Missile = 4,
    SignPost = 5,
    Dynamite = 6,
    Box = 7,
    LargeBox = 8,
    Balloon = 9,
    Ball = 10,
    Anvil = 11,
    Banana = 12,
    Oil = 13,
    Piano = 14,
    Tv = 15,
    Lawnmower = 16,
    Trunk = 17,
    Wall = 18,
    Water = 19,
    Rock = 20,
    Stove = 21,
    Grid = 22,
};

/// The move that gets the hero past an obstacle.
enum class ObstacleClass {
    None = -1,
    Jump = 0,
    Sprint = 1,
    Slide = 2,
    Stumble = 3,  ///< Jumped like the first, but a touch only trips him.
    SlideThrough = 4,
};

/// What the player does to get the hero past an obstacle.
enum class Gesture { None, SwipeUp, SwipeDown, SwipeRight, Tap };

/// One sprite of an obstacle.
struct ObstaclePicture {
    std::string_view frame;
    /// The length of its animation, which starts at `frame`, "..._01.png"; 0 for a still.
    int frames = 0;
    Vec2 anchor = anchor::kBottom;
    Vec2 offset;
    /// Drawn under the main sprite.
    bool behind = false;
};

/// In place of a distance, or of one that has been reached.
inline constexpr float kNoDistance = -1;

struct ObstacleKind {
    /// The family's number for it; that of a front part is 20 more than its obstacle's.
    int kind = 0;
    std::string_view name;
    ObstacleType type = ObstacleType::Other;
    float y = 0;
    ObstaclePicture main;
    /// In place of the main picture's frame, where each theme has its own.
    std::array<std::string_view, kRunnerThemeCount> frameByTheme;
    std::array<ObstaclePicture, 3> others;
    /// Whether the main sprite is what the hero must not touch.
    bool collides = true;
    /// A second obstacle, named like this one with "Front" after it, is drawn over the hero.
    bool hasFront = false;
    float xOffset = 0;
    bool walkable = false;
    /// The move of its class is enough; otherwise the hero must really not touch it.
    bool exemptions = true;
    /// How near it comes before it springs, and before it warns with `warning`.
    float emitDistance = kNoDistance;
    float soundDistance = kNoDistance;
    std::string_view warning;
    /// Of whatever it does: springing, crashing down, swinging or breaking.
    std::string_view sound;
};

struct ObstacleFamily {
    ObstacleClass obstacleClass;
    std::span<const ObstacleKind> kinds;
    /// By theme, the kinds that a name is drawn from when it is none of theirs.
    std::array<std::vector<int>, kRunnerThemeCount> byTheme;
};

}  // namespace mippo
