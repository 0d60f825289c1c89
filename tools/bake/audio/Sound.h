#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace mippo::bake::sound {

constexpr int kSampleRate = 44100;

inline size_t framesIn(double seconds) { return static_cast<size_t>(std::llround(seconds * kSampleRate)); }
inline double gainOf(double decibels) { return std::pow(10.0, decibels / 20); }

/// Samples between -1 and 1, with the channels interleaved.
struct Sound {
    size_t channels = 1;
    std::vector<float> samples;

    size_t frames() const { return samples.size() / channels; }
    float peak() const;
    bool isSilent() const { return peak() < gainOf(-90); }

    /// Mixes in a sound with as many channels from the given frame on, growing to hold it.
    void add(const Sound& other, size_t atFrame, double gain = 1);

    /// Cuts off the end from where nothing more can be heard, and fades out what is left of it.
    void trimTail();

    /// Makes a loop of exactly this length: whatever rings on past it is mixed into the start.
    void foldInto(size_t loopFrames);

    Sound mixedToMono() const;
};

}  // namespace mippo::bake::sound
