/*
 * Draws weighted random indexes and restarts timing tracks.
 */
#include "runner/RunnerMath.h"

#include <algorithm>
#include <random>

#include "engine/platform/Device.h"

namespace mippo {

int RunnerMath::RandomFrequecies(std::vector<float> weights) {
    // Negative weights count as 0. The distribution needs a positive sum, so an empty or all-zero
    // list returns early. Weights {1, 3} give index 1 three times in four.
    for (float& weight : weights) weight = std::max(weight, 0.0f);
    if (std::ranges::none_of(weights, [](float weight) { return weight > 0; })) return 0;
    std::mt19937 twister(device().random());
    return std::discrete_distribution<int>(weights.begin(), weights.end())(twister);
}

void RunnerMath::startRamp(frw::math::path<float>& track, float seconds) {
    track.reset();
    track.push(0.0f);
    track.push(1.0f);
    track.time(seconds);
    track.run();
}

}  // namespace mippo
