// Measures the baked music and effects as SDL2_mixer decodes them.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <future>
#include <span>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Samples = std::vector<float>;
using Stretch = std::span<const float>;

constexpr int kSampleRate = 44100;
// A factor of 0.3 lowers music by about 10.5 dB.
constexpr double kMusicVolume = 0.3;

size_t samplesIn(double seconds) { return std::lround(seconds * kSampleRate); }

// The mean power in decibels, where a constant 1 gives 0. The tiny starting energy keeps the
// logarithm finite for silence. The samples must not be empty.
double decibels(Stretch samples) {
    double energy = 1e-12;
    for (float sample : samples) energy += sample * sample;
    return 10 * std::log10(energy / samples.size());
}

/// The level of each stretch of that length, in half-overlapping steps.
std::vector<double> levels(Samples samples, double seconds) {
    // The length must come to at least two samples, or the step of half a length would be 0 and
    // the loop would not end.
    const size_t length = samplesIn(seconds);
    // A sound shorter than one stretch is filled up with silence, so there is a level to take the
    // minimum or maximum of. This is why samples is a copy.
    samples.resize(std::max(samples.size(), length));
    std::vector<double> result;
    for (size_t at = 0; at + length <= samples.size(); at += length / 2) {
        result.push_back(decibels(Stretch(samples).subspan(at, length)));
    }
    return result;
}

/// The sharpest bend in a wave. A click is a bend far sharper than those around it.
float sharpestBend(Stretch s) {
    float sharpest = 0;
    // This is the second difference, which is 0 on a straight slope: 0, 1, 2 gives 0, but 0, 0, 1
    // gives 1. Fewer than three samples give 0.
    for (size_t i = 2; i < s.size(); ++i) sharpest = std::max(sharpest, std::abs(s[i] - 2 * s[i - 1] + s[i - 2]));
    return sharpest;
}

// The names come from the sources without their extension, in no particular order, so a source
// that was not baked fails when its file is loaded.
std::vector<std::string> soundsIn(const char* folder) {
    std::vector<std::string> names;
    for (const auto& source : fs::directory_iterator(fs::path(MIPPO_CONTENT_DIR) / "audio" / folder)) {
        names.push_back(source.path().stem());
    }
    return names;
}

std::string bakedFile(const std::string& name) { return fs::path(MIPPO_ASSETS_DIR) / (name + ".mp3"); }

class SoundTest : public testing::Test {
protected:
    void SetUp() override {
        // This driver mixes as fast as it can.
        SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
        // SDL reads these variables when it opens the device, so they have to be set before the
        // call below.
        SDL_setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        SDL_setenv("SDL_DISKAUDIODELAY", "0", 1);
        // The 0 at the end allows no change of format, so the mixer delivers stereo floats at
        // kSampleRate and the casts below hold.
        ASSERT_EQ(Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, 1024, nullptr, 0), 0) << Mix_GetError();
    }

    void TearDown() override { Mix_CloseAudio(); }

    /// The left channel of a whole file, after checking that neither channel comes near clipping.
    static Samples decode(const std::string& name) {
        Mix_Chunk* chunk = Mix_LoadWAV(bakedFile(name).c_str());
        if (!chunk) throw std::runtime_error(name + ": " + Mix_GetError());
        // This is a view of the chunk's memory, so the left channel is copied out before the chunk
        // is freed.
        const Stretch stereo(reinterpret_cast<const float*>(chunk->abuf), chunk->alen / sizeof(float));
        EXPECT_TRUE(std::ranges::all_of(stereo, [](float s) { return std::abs(s) < 0.9f; })) << name << " clips";
        Samples left;
        appendLeft(stereo, left);
        Mix_FreeChunk(chunk);
        return left;
    }

    /// The left channel of what the mixer puts out for looping music, from its first sound on.
    static Samples playLooping(const std::string& name, size_t length) {
        // The audio thread fills the tape while the test waits on the promise. Once the tape is
        // full, record leaves it alone, which makes it fit to read and keeps the promise from
        // being set twice.
        struct Tape {
            size_t length;
            Samples left;
            std::promise<void> full;
        } tape{length};
        const auto record = [](void* data, Uint8* bytes, int size) {
            Tape& tape = *static_cast<Tape*>(data);
            const Stretch stereo(reinterpret_cast<const float*>(bytes), size / sizeof(float));
            // Silent buffers before the first sound are dropped whole. The buffer with the first
            // sound is kept from its start.
            const bool started = !tape.left.empty() || std::ranges::any_of(stereo, [](float s) { return s != 0; });
            if (!started || tape.left.size() >= tape.length) return;
            appendLeft(stereo, tape.left);
            if (tape.left.size() >= tape.length) tape.full.set_value();
        };
        auto full = tape.full.get_future();
        Mix_Music* music = Mix_LoadMUS(bakedFile(name).c_str());
        // The hook is in place before the music starts, so the first buffer is not missed.
        Mix_SetPostMix(record, &tape);
        // If playing fails nothing would fill the tape, so there is no waiting and the caller sees
        // too few samples.
        if (Mix_PlayMusic(music, -1) == 0) full.wait();
        Mix_FreeMusic(music);
        // The hook has to go before this function returns, because it points at the local tape.
        Mix_SetPostMix(nullptr, nullptr);
        return tape.left;
    }

private:
    static void appendLeft(Stretch stereo, Samples& left) {
        // Left and right samples alternate.
        for (size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
    }
};

TEST_F(SoundTest, EffectsArePromptShortAndLevelWithEachOther) {
    const auto names = soundsIn("effects");
    ASSERT_GE(names.size(), 53u);
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const Samples effect = decode(name);
        const auto firstHeard = std::ranges::find_if(effect, [](float s) { return std::abs(s) > 0.01f; });
        EXPECT_LT(static_cast<size_t>(firstHeard - effect.begin()), samplesIn(0.08));
        EXPECT_LT(effect.size(), samplesIn(2.5));
        EXPECT_NEAR(std::ranges::max(levels(effect, 0.15)), -20, 5);
        // sfx_rope loops, so its last sample must meet its own first one. The others must end near
        // silence.
        const float next = name == "sfx_rope" ? effect.front() : 0;
        EXPECT_NEAR(effect.back(), next, 0.005f) << "it ends, or loops, with a click";
    }
}

TEST_F(SoundTest, TunesAreLevelWithEachOtherAndSitJustUnderTheEffects) {
    const auto names = soundsIn("music");
    ASSERT_EQ(names.size(), 6u);
    const double effect = std::ranges::max(levels(decode("bark"), 0.15));
    for (const auto& name : names) {
        const double tune = std::ranges::max(levels(decode(name), 4));
        EXPECT_NEAR(tune, -16, 2) << name;
        // A tune at -16 dB plays at about -26.5 dB, so an effect at -20 dB stands 6.5 dB above it,
        // within the 4 to 12 allowed.
        EXPECT_NEAR(effect - (tune + 20 * std::log10(kMusicVolume)), 8, 4) << name;
    }
}

TEST_F(SoundTest, LoopsKeepTheBeatAndJoinWithoutAGapOrAClick) {
    const struct {
        const char* name;
        int bars, beatsAMinute;
    } loops[] = {{"MENU", 24, 112}, {"ING1", 24, 104}, {"ING2", 32, 152}, {"ING3", 32, 160}};

    for (const auto& [name, bars, beatsAMinute] : loops) {
        SCOPED_TRACE(name);
        const Samples once = decode(name);
        const size_t join = once.size(), second = samplesIn(1), instant = samplesIn(0.002);
        // MENU has 24 * 4 beats at 112 a minute, which is 51.43 seconds or 2,268,000 samples. It
        // may be off by 88.
        EXPECT_NEAR(join, samplesIn(bars * 4 * 60.0 / beatsAMinute), instant);
        EXPECT_GT(std::ranges::min(levels(once, 2)), -28) << "it has a hole";

        const Samples played = playLooping(name, join + second);
        ASSERT_GE(played.size(), join + second);
        const Stretch all(played);
        Samples difference(second);
        // If the loop takes exactly join samples, the second round cancels the first and leaves
        // almost nothing. One sample of delay would already show.
        std::ranges::transform(all.first(second), all.subspan(join, second), difference.begin(), std::minus());
        EXPECT_LT(decibels(difference), -60) << "the second time round does not start on the dot";

        const Stretch before = all.subspan(join - instant, instant), after = all.subspan(join, instant);
        EXPECT_GT(decibels(before), -65) << "the end is padded with silence";
        EXPECT_GT(decibels(after), decibels(before) - 10) << "the last notes stop ringing";
        // These four samples straddle the join. Their bend is measured against the music just
        // before it, since a lively wave bends sharply by itself.
        EXPECT_LT(sharpestBend(all.subspan(join - 2, 4)), std::max(0.003f, 2 * sharpestBend(before))) << "it clicks";
    }
}

}  // namespace
