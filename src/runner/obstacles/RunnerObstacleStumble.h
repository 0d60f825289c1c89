#pragma once

#include "runner/obstacles/RunnerObstacle.h"

namespace mippo {

/// What lies on the floor and trips the hero without costing a life: water, oil and the banana skin.
class RunnerObstacleStumble final : public RunnerObstacle {
public:
    static Ref<RunnerObstacle> create(const std::string& name, int lane) {
        return make<RunnerObstacleStumble>(name, lane);
    }
    RunnerObstacleStumble(std::string typeName, int laneNumber);

    void createObstacle(int kindNumber);
};

}  // namespace mippo
