#pragma once

#include <fluidsynth.h>

#include <memory>
#include <string_view>
#include <vector>

#include "bake/audio/Sound.h"

namespace mippo::bake::sound {

/// A General MIDI program, or the drum kit.
struct Instrument {
    int program = 0;
    bool isDrumKit = false;
};

/// MIDI keys struck together.
using Chord = std::vector<int>;

struct Performance {
    Sound sound;           ///< With the ring of its last notes.
    size_t writtenFrames;  ///< Where its last beat ends.
};

/// The sound font's instruments in a small room. Only those that play are unpacked, which for most takes a few
/// hundredths of a second and for the pianos more than a second.
class Orchestra {
public:
    /// Throws std::runtime_error when the sound font cannot be read.
    Orchestra();

    /// Plays a MIDI file as abc2midi writes them, in stereo. It must keep one tempo and fill whole beats.
    Performance perform(std::string_view midi);

    /// Plays chords `step` seconds apart, each held for `hold` seconds, in mono.
    Sound play(Instrument instrument, const std::vector<Chord>& chords, double step, double hold);

private:
    void record(Sound& sound, size_t frames);

    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_;
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_;
};

}  // namespace mippo::bake::sound
