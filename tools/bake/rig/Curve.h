#pragma once

#include <vector>

namespace mippo::bake {

enum class Easing { Smooth, Linear, Step };

/// A value over the time of an animation, which runs from 0 to 1.
struct Curve {
    struct Key {
        double time, value;
    };

    std::vector<Key> keys;  ///< At least one, in order of time.
    Easing easing = Easing::Smooth;
    bool loops = false;
    double lag = 0;

    /// A smooth curve passes through its keys without overshooting them, and a loop has no corner where it joins.
    double at(double time) const;
};

}  // namespace mippo::bake
