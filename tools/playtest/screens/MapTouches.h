#pragma once

#include "playtest/driver/Driver.h"
#include "services/LevelId.h"

namespace mippo::playtest {

/// Where the level's site is in the window, on the world map that is running.
Vec2 placeOnMap(const Driver& driver, LevelId level);
/// Drags the world map until the level is in the clear, and taps it.
void tapOnMap(Driver& driver, LevelId level);

}  // namespace mippo::playtest
