#pragma once

#include <string_view>

#include "engine/core/Geometry.h"

// Angles are degrees clockwise from straight up. The eight directions count the same way, from 0.
namespace mippo {

inline constexpr int kDirectionCount = 8;
inline constexpr float kDegreesPerDirection = 45;

/// As they appear in frame names.
inline constexpr std::string_view kDirectionWords[kDirectionCount] = {"up",   "rightup",  "right", "rightdown",
                                                                      "down", "leftdown", "left",  "leftup"};

/// The direction nearest to an angle between -337 and 720.
inline int directionOf(float angle) {
    float shifted = angle - 22.4f;
    if (shifted < 0) shifted += 360;
    return static_cast<int>(std::lround(shifted / kDegreesPerDirection + 0.5f)) % kDirectionCount;
}

constexpr float angleOfDirection(int direction) { return static_cast<float>(direction) * kDegreesPerDirection; }

/// The vector of length 1 at that angle.
inline Vec2 heading(float angle) { return {std::sin(toRadians(angle)), std::cos(toRadians(angle))}; }

}  // namespace mippo
