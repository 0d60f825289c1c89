#include "bake/rig/Curve.h"

#include <algorithm>
#include <cmath>

namespace mippo::bake {
namespace {

using Key = Curve::Key;

/// Keeps a frame that falls exactly on a key from landing just before it.
constexpr double kNudge = 1e-9;

double slope(const Key& from, const Key& to) { return (to.value - from.value) / (to.time - from.time); }

/// The harmonic mean of the slopes on both sides, which is flat at a turning point and never overshoots.
double tangent(const std::vector<Key>& keys, std::size_t i) {
    if (i == 0 || i + 1 == keys.size()) return 0;
    const double before = slope(keys[i - 1], keys[i]), after = slope(keys[i], keys[i + 1]);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

/// The keys with a round before and a round after. A key at time 1 says where the next round starts, as for a spin.
std::vector<Key> repeated(std::vector<Key> keys) {
    double gain = 0;
    if (keys.size() > 1 && keys.back().time - keys.front().time >= 1) {
        gain = keys.back().value - keys.front().value;
        keys.pop_back();
    }
    std::vector<Key> rounds;
    for (int round = -2; round <= 2; ++round) {
        for (const Key& key : keys) rounds.push_back({key.time + round, key.value + round * gain});
    }
    return rounds;
}

}  // namespace

double Curve::at(double time) const {
    time += kNudge - lag;
    if (loops) time -= std::floor(time);
    const std::vector<Key> line = loops ? repeated(keys) : keys;
    if (time <= line.front().time) return line.front().value;
    if (time >= line.back().time) return line.back().value;

    const std::size_t next = std::ranges::upper_bound(line, time, {}, &Key::time) - line.begin();
    const Key &from = line[next - 1], &to = line[next];
    const double span = to.time - from.time, t = (time - from.time) / span;
    if (easing == Easing::Step) return from.value;
    if (easing == Easing::Linear) return std::lerp(from.value, to.value, t);
    return std::lerp(from.value, to.value, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * ((1 - t) * tangent(line, next - 1) - t * tangent(line, next));
}

}  // namespace mippo::bake
