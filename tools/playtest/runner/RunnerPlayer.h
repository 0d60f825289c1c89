#pragma once

#include <random>
#include <set>

#include "playtest/driver/Driver.h"

namespace mippo {
class RunnerObstacle;
}

namespace mippo::playtest {

enum class RunnerMove { Jump, Slide, Sprint, Tap };

/// Plays the running runner level with one finger: for each obstacle its move, a little early or late.
class RunnerPlayer {
public:
    static constexpr float kUsualError = 0.05f;

    /// Each move is off by up to `errorSeconds`, drawn from the player's own `seed`.
    RunnerPlayer(Driver& driver, unsigned seed, float errorSeconds = kUsualError);

    /// Lets one frame pass, or the few that a gesture takes.
    void step();
    /// A swipe; for `RunnerMove::Tap`, a tap on the target.
    void perform(RunnerMove move, const RunnerObstacle* target = nullptr);

private:
    const RunnerObstacle* nextObstacle() const;
    void drawError();

    Driver& driver_;
    std::mt19937 chance_;
    const float errorSeconds_;
    float error_ = 0;
    std::set<const RunnerObstacle*> answered_;
};

}  // namespace mippo::playtest
