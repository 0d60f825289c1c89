#pragma once

#include "runner/obstacles/RunnerObstacle.h"

namespace mippo {

/// What falls, strikes or explodes when the hero comes near, and is passed at a sprint. All but the dynamite are two
/// obstacles: a shadow behind the hero, and the thing itself in front of him.
class RunnerObstacleRun final : public RunnerObstacleTemporized {
public:
    static Ref<RunnerObstacle> create(const std::string& name, int lane) { return make<RunnerObstacleRun>(name, lane); }
    RunnerObstacleRun(std::string typeName, int laneNumber);

    void createObstacle(int kindNumber);
    void OnEmit() override;
    /// The crash, which the part behind the hero makes for both.
    void emitSound() const;
    /// The dynamite goes off, unless it is dead.
    void particleAnim();
    void hideBomb() { mainSprite()->setVisible(false); }
    void OnDestroy() override;
    float getPngWidth() const override { return RunnerObstacle::getPngWidth() / 2.6f; }

private:
    Sprite* explosion_ = nullptr;
};

}  // namespace mippo
