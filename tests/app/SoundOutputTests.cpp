#include <SDL.h>

#include <cstring>
#include <filesystem>

#include "engine/io/Files.h"
#include "support/ScreenTest.h"

namespace mippo {
namespace {

/// The mixer's real output, which SDL's disk driver writes to a file.
class SoundOutput : public ScreenTest {
protected:
    SoundOutput() {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
        SDL_setenv("SDL_DISKAUDIOFILE", recording_.c_str(), 1);
    }

    /// The loudest sample, from 0 to 1, of all that is mixed up to half a second of sound from now.
    float peakSoFar() const {
        constexpr std::uintmax_t kHalfASecond = 44100 * 2;
        for (const auto end = recorded() + kHalfASecond; recorded() < end;) SDL_Delay(10);

        const Bytes bytes = files::read(recording_).value();
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return static_cast<float>(std::ranges::max(samples)) / INT16_MAX;
    }

    void passTheSplashAndPressAButton() {
        driver.launch();
        driver.waitForScene("MenuScene");
        driver.wait(1);
        press("button_options");
    }

private:
    std::uintmax_t recorded() const { return std::filesystem::file_size(recording_); }

    TempFolder folder_;
    std::string recording_ = folder_.path("output.raw");
};

TEST_F(SoundOutput, HasMusicAfterTheSplash) {
    store.set(keys::kSound, false);
    passTheSplashAndPressAButton();
    EXPECT_GT(peakSoFar(), 0.02f);
}

TEST_F(SoundOutput, IsSilentWithBothOptionsOff) {
    store.set(keys::kSound, false);
    store.set(keys::kMusic, false);
    passTheSplashAndPressAButton();
    // This opens the device, as it does in the real loop.
    audio::decodeNextEffect();
    EXPECT_EQ(peakSoFar(), 0);
}

}  // namespace
}  // namespace mippo
