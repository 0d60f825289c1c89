#pragma once

#include "runner/obstacles/RunnerObstacle.h"

namespace mippo {

/// What stands on the ground and is jumped: hole, trap, lawnmower, low walls, stove and the single table.
class RunnerObstacleJump final : public RunnerObstacleTemporized {
public:
    static Ref<RunnerObstacle> create(const std::string& name, int lane) {
        return make<RunnerObstacleJump>(name, lane);
    }
    RunnerObstacleJump(std::string typeName, int laneNumber);

    void createObstacle(int kindNumber);
    /// The stove starts to puff.
    void OnShowed() override;
    /// The trap snaps; the lawnmower starts to drive at the hero.
    void OnEmit() override;
    void OnPostUpdate(float dt) override;
    Rect getCollisionBox(const Rect& box) const override;
    float getHeightWalkable() const override { return walkable ? tableTop() : 0; }
    bool shouldJumpOnIt() const override { return walkable; }

private:
    bool driving_ = false;
};

}  // namespace mippo
