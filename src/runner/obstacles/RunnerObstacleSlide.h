#pragma once

#include "engine/audio/Audio.h"
#include "runner/obstacles/RunnerObstacle.h"

namespace mippo {

/// What hangs or stands high, and is slid under. Each is two obstacles, one behind the hero and one in front.
class RunnerObstacleSlide final : public RunnerObstacleTemporized {
public:
    static Ref<RunnerObstacle> create(const std::string& name, int lane) {
        return make<RunnerObstacleSlide>(name, lane);
    }
    RunnerObstacleSlide(std::string typeName, int laneNumber);
    ~RunnerObstacleSlide() override { stopCreaking(); }

    void createObstacle(int kindNumber);
    /// The ball and the trunk start to swing and creak.
    void OnShowed() override;
    void OnDestroy() override;

private:
    void stopCreaking();

    audio::EffectId creak_ = audio::kNoEffect;
};

}  // namespace mippo
