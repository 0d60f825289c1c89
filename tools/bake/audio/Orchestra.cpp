/*
 * Plays sound font instruments through one FluidSynth synthesizer and records them into memory. A
 * MIDI file goes through FluidSynth's own player, while the chords of an effect are struck
 * directly. Either way the synthesizer's time moves on only as record asks for frames, so notes
 * are placed by recording up to the right moment. Both ways record some more at the end to let the
 * last notes ring. Channel settings stay in the synthesizer from one call to the next.
 */
#include "bake/audio/Orchestra.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

namespace mippo::bake::sound {
namespace {

constexpr char kSoundFont[] = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr int kDrumChannel = 9;
constexpr int kVelocity = 105;
constexpr int kReverbController = 91;
constexpr int kReverbSend = 40;
constexpr double kTicksPerBeat = 480;
constexpr double kTuneRingSeconds = 3;
constexpr double kNoteRingSeconds = 0.6;
constexpr size_t kBlockFrames = 1024;

/// FluidSynth sets up shared tables with its first synthesizer, and does not make other threads wait for that.
std::mutex startingUp;

fluid_settings_t* makeSettings() {
    const std::lock_guard lock(startingUp);
    // An empty list registers no audio drivers, as the sound is rendered into memory and not sent
    // to a device.
    const char* noDrivers[] = {nullptr};
    fluid_audio_driver_register(noDrivers);
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setnum(settings, "synth.reverb.room-size", 0.45);
    fluid_settings_setnum(settings, "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings, "synth.reverb.level", 0.6);
    // A reset would put a piano on every channel, and so unpack it.
    fluid_settings_setint(settings, "player.reset-synth", 0);
    return settings;
}

fluid_synth_t* makeSynth(fluid_settings_t* settings) {
    const std::lock_guard lock(startingUp);
    return new_fluid_synth(settings);
}

/// Bells ring for seconds after they are let go, which is too long for an effect.
void dampEnd(Sound& sound, size_t frames) {
    // Counts back from the end: the last sample becomes 0, and one halfway through the stretch
    // keeps a quarter. Frames serve as sample indices here, so the sound must be mono and at least
    // this long.
    for (size_t i = 0; i < frames; ++i) {
        sound.samples[sound.samples.size() - 1 - i] *= std::pow(static_cast<double>(i) / frames, 2);
    }
}

}  // namespace

Orchestra::Orchestra()
    : settings_(makeSettings(), delete_fluid_settings), synth_(makeSynth(settings_.get()), delete_fluid_synth) {
    if (fluid_synth_sfload(synth_.get(), kSoundFont, /*reset_presets=*/0) == FLUID_FAILED) {
        throw std::runtime_error(std::string("cannot read the sound font ") + kSoundFont);
    }
    // Loading the font without resetting presets leaves the channels without an instrument. The
    // drum channel gets its kit here, so that a tune can use drums without choosing a program.
    fluid_synth_program_change(synth_.get(), kDrumChannel, 0);
    for (int channel = 0; channel < fluid_synth_count_midi_channels(synth_.get()); ++channel) {
        // These sends outlast a tune because the player is set not to reset the synthesizer.
        fluid_synth_cc(synth_.get(), channel, kReverbController, kReverbSend);
    }
}

Performance Orchestra::perform(std::string_view midi) {
    const std::unique_ptr<fluid_player_t, void (*)(fluid_player_t*)> player(new_fluid_player(synth_.get()),
                                                                            delete_fluid_player);
    fluid_player_add_mem(player.get(), midi.data(), midi.size());
    fluid_player_play(player.get());

    Sound sound{.channels = 2};
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING) record(sound, kBlockFrames);
    record(sound, framesIn(kTuneRingSeconds));

    // The end is worked out from the score, since recording stops only at a block's edge. With 480
    // ticks to a beat, 7690 ticks round to 16 beats, which last 8 seconds at 500000 microseconds
    // each.
    const double beats = std::round(fluid_player_get_total_ticks(player.get()) / kTicksPerBeat);
    const double secondsPerBeat = fluid_player_get_midi_tempo(player.get()) / 1e6;
    return {std::move(sound), framesIn(beats * secondsPerBeat)};
}

Sound Orchestra::play(Instrument instrument, const std::vector<Chord>& chords, double step, double hold) {
    const int channel = instrument.isDrumKit ? kDrumChannel : 0;
    fluid_synth_program_change(synth_.get(), channel, instrument.program);

    struct Touch {
        int key, velocity;
    };
    // Sorted by frame, with touches of the same frame kept in the order of insertion. When hold
    // equals step, a chord's release thus comes before the next chord's strike, and a repeated key
    // sounds again. A velocity of 0 lets the key go.
    std::multimap<size_t, Touch> touches;
    for (size_t i = 0; i < chords.size(); ++i) {
        for (int key : chords[i]) {
            touches.insert({framesIn(i * step), {key, kVelocity}});
            touches.insert({framesIn(i * step + hold), {key, 0}});
        }
    }

    Sound sound{.channels = 2};
    for (const auto& [frame, touch] : touches) {
        // Renders up to this touch. The sorting keeps the unsigned difference from wrapping below
        // zero, and touches of the same frame record nothing in between.
        record(sound, frame - sound.frames());
        fluid_synth_noteon(synth_.get(), channel, touch.key, touch.velocity);
    }
    record(sound, framesIn(kNoteRingSeconds));

    Sound mono = sound.mixedToMono();
    // The damping covers exactly the ring recorded after the last release, so held notes keep
    // their level.
    dampEnd(mono, framesIn(kNoteRingSeconds));
    return mono;
}

void Orchestra::record(Sound& sound, size_t frames) {
    const size_t start = sound.samples.size();
    // Growing may move the samples, so the pointer is taken afterwards. Left and right go into the
    // same buffer, at offsets 0 and 1 with a stride of 2.
    sound.samples.resize(start + frames * 2);
    float* out = sound.samples.data() + start;
    fluid_synth_write_float(synth_.get(), static_cast<int>(frames), out, 0, 2, out, 1, 2);
}

}  // namespace mippo::bake::sound
