#pragma once

#include "runner/obstacles/RunnerObstacle.h"

namespace mippo {

/// The start, middle and end pieces of a long table that the hero runs along.
class RunnerObstacleWalkable final : public RunnerObstacle {
public:
    static Ref<RunnerObstacle> create(const std::string& name, int lane) {
        return make<RunnerObstacleWalkable>(name, lane);
    }
    RunnerObstacleWalkable(std::string typeName, int laneNumber);

    /// A number that is no table piece gives a large box.
    void createObstacle(int kindNumber);
    bool continuesTable() const override;
    bool shouldJumpOnIt() const override { return type == ObstacleType::Table; }
    float getHeightWalkable() const override { return shouldJumpOnIt() ? tableTop() : 0; }

private:
    void buildLargeBox();
};

}  // namespace mippo
