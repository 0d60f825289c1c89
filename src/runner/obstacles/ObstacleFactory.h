#pragma once

#include "runner/obstacles/RunnerObstacle.h"

namespace mippo {

/// A type name that the data files may use, with what makes it.
struct ObstacleFactory {
    std::string_view name;
    Ref<RunnerObstacle> (*create)(const std::string& name, int lane);
};

/// The factory for a type name in any letter case; null when there is none.
const ObstacleFactory* findObstacleFactory(std::string_view name);

}  // namespace mippo
