#pragma once

#include <vector>

#include "services/LevelId.h"

namespace mippo::playtest {

/// The mazes that have been baked. It needs no engine.
std::vector<LevelId> bakedMazes();

}  // namespace mippo::playtest
