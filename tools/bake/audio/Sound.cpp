/*
 * Mixes, trims, loops and downmixes sounds. Callers count in frames, while the samples of a
 * frame's channels lie side by side, so positions are multiplied by the channel count first.
 */
#include "bake/audio/Sound.h"

#include <algorithm>

namespace mippo::bake::sound {
namespace {

constexpr double kAudibleRangeDb = 48;
constexpr double kFadeOutSeconds = 0.01;

}  // namespace

float Sound::peak() const {
    float highest = 0;
    for (float sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

// Lengthens this sound where the other reaches past its end. Samples are paired one to one, so
// both need the same number of channels.
void Sound::add(const Sound& other, size_t atFrame, double gain) {
    const size_t start = atFrame * channels;
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
}

void Sound::trimTail() {
    const double audible = peak() * gainOf(-kAudibleRangeDb);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), [&](float s) { return std::abs(s) > audible; });
    const size_t fadeFrames = framesIn(kFadeOutSeconds);
    // Keeps everything up to the last sample within 48 dB of the peak, plus 10 milliseconds for
    // the fade. A sound that ends abruptly gets silence there, and a silent one shrinks to the
    // fade alone.
    samples.resize(((samples.rend() - last) / channels + fadeFrames) * channels);

    const size_t fadeSamples = fadeFrames * channels;
    for (size_t i = 0; i < fadeSamples; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fadeSamples;
}

void Sound::foldInto(size_t loopFrames) {
    const size_t length = loopFrames * channels;
    // What rings past the loop's end is added from its start on, as often as needed: with 100
    // samples to a loop, sample 250 lands on 50. A shorter sound is padded with silence.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

Sound Sound::mixedToMono() const {
    Sound mono{.samples = std::vector<float>(frames())};
    // Averages the channels, so the mix cannot exceed the loudest of them.
    for (size_t i = 0; i < samples.size(); ++i) mono.samples[i / channels] += samples[i] / channels;
    return mono;
}

}  // namespace mippo::bake::sound
