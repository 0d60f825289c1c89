#pragma once

#include <vector>

#include "services/LevelId.h"

namespace mippo::playtest {

/// A level of that mode for every building of the world map that can hold one, those drawn by lot included.
/// It asks the real map, in a process of its own, so no `Driver` may exist.
std::vector<LevelId> buildingLevels(LevelMode mode);

}  // namespace mippo::playtest
