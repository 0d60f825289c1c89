/*
 * Renders effect recipes and tunes from text, expecting exact complaints about faulty ones and
 * identical samples when a sound one is rendered twice.
 */
#include <gmock/gmock.h>

#include "bake/audio/Effect.h"
#include "bake/audio/Tune.h"

namespace mippo::bake::sound {
namespace {

constexpr char kTuneHeader[] = "X:1\nR:loop\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 12\n";

TEST(SoundSources, MistakesAreNamedWithTheirLine) {
    // The whole message has to match. Comment lines count as lines, but a recipe without layers is
    // refused as a whole and gets no line number.
    const std::pair<std::string, std::string> recipes[] = {
        {"# Nothing yet.\n", "bad: a recipe needs at least one layer"},
        {"noise for=1\nkazoo for=1\n", "bad:2: there is no source or instrument 'kazoo'"},
        {"sine for=1\n", "bad:1: this layer needs 'pitch'"},
        {"noise for=1 lo=300\n", "bad:1: there is no setting 'lo'"},
        {"noise for=1 low=300,x\n", "bad:1: 'x' is not a number"},
        {"noise for=1 at=-1\n", "bad:1: -1 is out of range"},
        {"harp for=1 play=C5,H5\n", "bad:1: this instrument cannot play 'H5'"},
        {"noise for=1 swell=0\n", "bad:1: this layer makes no sound"},
    };
    for (const auto& [recipe, complaint] : recipes) {
        EXPECT_THAT([&text = recipe] { renderEffect(text, "bad"); }, testing::ThrowsMessage<Error>(complaint));
    }

    const std::string shortBar = std::string(kTuneHeader) + "C D E F |\nG A B | c4 |\n";
    EXPECT_THAT([&] { renderTune(shortBar, "bad"); }, testing::ThrowsMessage<Error>(testing::StartsWith("bad:9: ")));
}

TEST(SoundSources, SoundTheSameEveryTime) {
    const std::string recipe = "noise for=0.1\ncrackle for=0.1 density=500\nmarimba for=0.1 play=F#4\n";
    // The samples must be equal bit for bit in value, with no tolerance, even for the noise and
    // crackle layers.
    EXPECT_TRUE(renderEffect(recipe, "effect").samples == renderEffect(recipe, "effect").samples);

    const std::string tune = std::string(kTuneHeader) + "C E G c |\n";
    EXPECT_TRUE(renderTune(tune, "tune").samples == renderTune(tune, "tune").samples);
}

}  // namespace
}  // namespace mippo::bake::sound
