#pragma once

#include <map>

#include "maze/GameManager.h"

namespace mippo::playtest {

/// A walk that Mippo might take. He stands still at its end.
struct Walk {
    std::vector<Vec2> points;
    /// The hideout, tube or exit that it ends in, if any.
    const Items* refuge = nullptr;
};

/// Plays the next seconds through on a rough model of the chasers and hazards, to tell how risky a walk is.
class Forecast {
public:
    static constexpr float kHorizonSeconds = 2.4f;

    Forecast(const GameManager& level, bool mindsChasers) : level_(level), mindsChasers_(mindsChasers) {}

    /// Call it after every frame, to learn the spikes' rhythm.
    void observe(float dt);
    /// 0 for a walk that is safe, and some hundreds for one that is deadly at once. A danger counts less the later it
    /// comes, the more so the shorter `foresight` is, in seconds.
    float riskOf(Vec2 start, const Walk& walk, float foresight) const;

private:
    struct Rhythm {
        bool armed = false;
        /// Since it last changed; unknown until it has.
        std::optional<float> seconds;
    };

    bool mayBeArmed(const Items& spikes, float inSeconds) const;
    /// From 0 to 1.
    float perilOf(const Items& hazard, Vec2 position, float inSeconds) const;
    std::vector<const Items*> hazardsNear(Vec2 start, const Walk& walk) const;

    const GameManager& level_;
    const bool mindsChasers_;
    std::map<const Items*, Rhythm> spikes_;
};

}  // namespace mippo::playtest
