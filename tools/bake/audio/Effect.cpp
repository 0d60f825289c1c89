/*
 * Renders a recipe's text into one finished sound. Each layer is played with its repeats, brought
 * to its own loudness and mixed in at its start time. The mix is then folded into a loop or
 * trimmed, and mastered last, so that peaks made by overlapping layers are limited too.
 */
#include "bake/audio/Effect.h"

#include "bake/audio/Loudness.h"
#include "bake/audio/Recipe.h"
#include "bake/audio/Synthesis.h"

namespace mippo::bake::sound {
namespace {

constexpr double kEffectLoudnessDb = -17;

// One player serves a whole recipe, so its layers share an orchestra, which is loaded only once a
// layer of notes needs it. The seed grows with each synthesized repeat, so repeats differ while
// the same recipe gets the same seeds again.
class LayerPlayer {
public:
    Sound play(const Layer& layer) {
        Sound sound;
        for (int time = 0; time < layer.repeat; ++time) {
            // With every=0.1 and fade=6, the third playing starts at 0.2 seconds, 12 dB down.
            sound.add(playOnce(layer, time), framesIn(time * layer.every), gainOf(-time * layer.fade));
        }
        return sound;
    }

private:
    Sound playOnce(const Layer& layer, int time) {
        // The rise is in semitones per repeat: at 12, the third playing gets a factor of 4.
        if (layer.source != Source::Notes) return synthesize(layer, std::exp2(time * layer.rise / 12), ++seed_);
        if (!orchestra_) orchestra_.emplace();
        Sound notes = orchestra_->play(layer.instrument, layer.chords, layer.step, layer.seconds);
        applyFilters(notes, layer, 1);
        return notes;
    }

    std::optional<Orchestra> orchestra_;
    unsigned seed_ = 0;
};

}  // namespace

Sound renderEffect(const std::string& text, const fs::path& file) {
    const Recipe recipe = parseRecipe(text, file);
    LayerPlayer player;
    Sound effect;
    for (const Layer& layer : recipe.layers) {
        Sound sound = player.play(layer);
        // Silence must be refused before setLoudness, which would find a loudness of minus
        // infinity and so an infinite gain.
        if (sound.isSilent()) throw Error(layer.place, "this layer makes no sound");
        setLoudness(sound, layer.gain, kMoment);
        effect.add(sound, framesIn(layer.at));
    }
    recipe.loopSeconds ? effect.foldInto(framesIn(*recipe.loopSeconds)) : effect.trimTail();
    master(effect, kEffectLoudnessDb + recipe.level, kMoment);
    return effect;
}

}  // namespace mippo::bake::sound
