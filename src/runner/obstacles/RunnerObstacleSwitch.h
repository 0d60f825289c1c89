#pragma once

#include "runner/obstacles/RunnerObstacle.h"

namespace mippo {

/// A button on the floor. Stepping on it does no harm, but launches the missile.
class RunnerObstacleSwitch final : public RunnerObstacleTemporized {
public:
    static Ref<RunnerObstacle> create(const std::string& name, int lane) {
        return make<RunnerObstacleSwitch>(name, lane);
    }
    RunnerObstacleSwitch(std::string typeName, int laneNumber);

    void createObstacle(int kindNumber);
    bool isSwitcher() const override { return true; }
    void OnEmit() override;
};

/// The run's one missile. It comes from far right, low or high; a slide passes under a high one.
class RunnerObstacleSwitchFire {
public:
    /// `layer` gets its sprites.
    explicit RunnerObstacleSwitchFire(Node& layer) : layer_(layer) {}

    /// Launches it, unless it is in flight. Only kind 0 exists.
    void OnPrepare(int kind);
    void OnUpdate(float dt);
    static std::string to_string(int number) { return std::to_string(number); }

private:
    Sprite* addFlyingSprite(const std::string& stem);
    bool strikesHero() const;
    void setFlying(bool flying);

    Node& layer_;
    Sprite* missile_ = nullptr;
    Sprite* shadow_ = nullptr;
    bool flying_ = false;
    bool low_ = false;
    bool heard_ = false;
    bool hasHit_ = false;
};

}  // namespace mippo
