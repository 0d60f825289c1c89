/*
 * Measures how loud a sound seems, scales it to a wanted loudness and holds its peaks under a
 * ceiling. The measure is the highest mean energy in a sliding window, taken after filters that
 * weigh bass and treble. Mastering uses both steps in turn.
 */
#include "bake/audio/Loudness.h"

#include <algorithm>

#include "bake/audio/Filter.h"

namespace mippo::bake::sound {
namespace {

constexpr double kBassHertz = 90;
constexpr double kTrebleHertz = 1500;
constexpr double kTrebleBoost = 0.5;
constexpr double kCeilingDb = -3;
constexpr double kDuckSeconds = 0.002;
constexpr double kRecoverSeconds = 0.02;

double loudnessOf(const Sound& sound, double seconds) {
    Filter bass, treble;
    bass.tune(kBassHertz);
    treble.tune(kTrebleHertz, 0.5);
    // A ring of the latest squares, so that the running energy needs one addition and one
    // subtraction per frame. It starts as zeros: a steady sound that fills half the window
    // measures 3 dB less than one that fills it.
    std::vector<double> window(framesIn(seconds));
    double energy = 0, most = 0;
    size_t frame = 0;
    for (float sample : sound.mixedToMono().samples) {
        const double body = bass.pass(sample).high;
        // Taking the low part away leaves the treble, and half of it is added again, which lifts
        // the highest tones by about 3.5 dB.
        const double heard = body + kTrebleBoost * (body - treble.pass(body).low);
        double& oldest = window[frame++ % window.size()];
        energy += heard * heard - oldest;
        oldest = heard * heard;
        most = std::max(most, energy);
    }
    return 10 * std::log10(most / window.size());
}

/// Lets each dip in the gain fade away over the frames after it. The second lap carries a dip across a loop's join.
void spreadDips(std::vector<float>& gains, double seconds) {
    // After `seconds`, about 37 percent of a dip is left: a gain of 0.5 has recovered to 0.82.
    const float kept = std::exp(-1.0 / framesIn(seconds));
    float current = 1;
    for (int lap = 0; lap < 2; ++lap) {
        for (float& gain : gains) gain = current = std::min(gain, 1 - (1 - current) * kept);
    }
}

void limitPeaks(Sound& sound) {
    const float ceiling = gainOf(kCeilingDb);
    std::vector<float> gains(sound.frames(), 1);
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        // The channels of a frame share one gain, so ducking does not shift the stereo balance. A
        // sample at or under the ceiling asks for a gain of 1; one twice as high asks for 0.5.
        float& gain = gains[i / sound.channels];
        gain = std::min(gain, ceiling / std::max(ceiling, std::abs(sound.samples[i])));
    }
    spreadDips(gains, kRecoverSeconds);
    // Run backwards, the same spreading lowers the gain shortly before a peak, so that it does not
    // jump.
    std::ranges::reverse(gains);
    spreadDips(gains, kDuckSeconds);
    std::ranges::reverse(gains);
    for (size_t i = 0; i < sound.samples.size(); ++i) sound.samples[i] *= gains[i / sound.channels];
}

}  // namespace

void setLoudness(Sound& sound, double decibels, double seconds) {
    const double gain = gainOf(decibels - loudnessOf(sound, seconds));
    for (float& sample : sound.samples) sample *= gain;
}

void master(Sound& sound, double decibels, double seconds) {
    // Ducking takes loudness from a sound that is mostly peak; the second round gives it back.
    for (int round = 0; round < 2; ++round) {
        setLoudness(sound, decibels, seconds);
        limitPeaks(sound);
    }
}

}  // namespace mippo::bake::sound
