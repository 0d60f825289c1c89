#pragma once

#include "runner/obstacles/RunnerObstacle.h"

namespace mippo {

/// What a tap breaks: the box and the balloon, each with a blinking target on it.
class RunnerObstacleDestroyable final : public RunnerObstacle {
public:
    static Ref<RunnerObstacle> create(const std::string& name, int lane) {
        return make<RunnerObstacleDestroyable>(name, lane);
    }
    RunnerObstacleDestroyable(std::string typeName, int laneNumber);

    void createObstacle(int kindNumber);
    void Hit() override;
    void OnUpdate(float dt) override;
    void OnDestroyDelayed() { dead_ = true; }
    bool isBox() const override { return type == ObstacleType::Box; }
    float getHeightWalkable() const override { return isBox() ? mainSprite()->height() + row().y : 0; }

private:
    void addHand();

    Sprite* target_ = nullptr;
    /// Points at the tutorial box while time runs slow.
    Sprite* hand_ = nullptr;
};

}  // namespace mippo
