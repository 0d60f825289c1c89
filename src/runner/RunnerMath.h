#pragma once

#include <vector>

#include "framework/math/Path.h"

namespace mippo {

class RunnerMath {
public:
    /// A random index, as likely as its weight is large; 0 when no weight is above 0.
    static int RandomFrequecies(std::vector<float> weights);

    /// Starts the track afresh from 0. It reaches 1 after half of `seconds`, and stays there.
    static void startRamp(frw::math::path<float>& track, float seconds);
};

}  // namespace mippo
