#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/audio/Sound.h"

namespace mippo::bake::sound {

/// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    struct Outputs {
        double low, band, high;
    };

    static constexpr double kFlat = std::numbers::sqrt2 / 2;

    /// Sets the corner frequency, and how sharply the filter resonates there.
    void tune(double hertz, double q = kFlat) {
        gain_ = std::tan(std::numbers::pi * std::clamp(hertz / kSampleRate, 0.0, 0.45));
        damping_ = 1 / q;
    }

    Outputs pass(double input) {
        const double high = (input - (damping_ + gain_) * first_ - second_) / (1 + gain_ * (gain_ + damping_));
        const double band = gain_ * high + first_;
        const double low = gain_ * band + second_;
        first_ = band + gain_ * high;
        second_ = low + gain_ * band;
        return {low, band, high};
    }

private:
    double gain_ = 0;
    double damping_ = 1;
    double first_ = 0;
    double second_ = 0;
};

}  // namespace mippo::bake::sound
