/*
 * Declares an obstacle that is built by name, breaks through smash() when hit, and is marked dead
 * by a separate call to OnDestroyDelayed().
 */
#pragma once

#include "runner/obstacles/RunnerObstacle.h"

namespace mippo {

/// The sign post, which a slide knocks down.
class RunnerObstacleSlideDestroy final : public RunnerObstacleTemporized {
public:
    static Ref<RunnerObstacle> create(const std::string& name, int lane) {
        return make<RunnerObstacleSlideDestroy>(name, lane);
    }
    RunnerObstacleSlideDestroy(std::string typeName, int laneNumber);

    void createObstacle(int kindNumber);
    void Hit() override { smash(); }
    void OnDestroyDelayed() { dead_ = true; }
};

}  // namespace mippo
