/*
 * Turns one layer of a recipe into a mono sound. An oscillator fills the samples, then filters,
 * overdrive, flutter and the envelope rewrite them in place, one stage after another. Each stage
 * goes through `reshape`, which walks the samples in time order and passes on the progress from 0
 * to 1 at which curves are read. The oscillator, the flutter and the filters carry state between
 * samples, so that order matters.
 */
#include "bake/audio/Synthesis.h"

#include <random>

#include "bake/audio/Filter.h"

namespace mippo::bake::sound {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestPartial = 16000;
constexpr double kDecayRate = 4;
constexpr double kAttackSeconds = 0.001;
constexpr double kReleaseSeconds = 0.008;

/// Rounds off the jump at phase 0 of a saw, which would otherwise alias.
double jumpCorrection(double phase, double step) {
    // A bare saw leaps from 1 to -1 at the wrap. These curves reach one sample to either side of
    // it and make both ends meet at 0: at phase 0 the saw becomes -1 - (-1) = 0.
    if (phase < step) return -std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return std::pow(1 + (phase - 1) / step, 2);
    return 0;
}

double saw(double phase, double step) { return 2 * phase - 1 - jumpCorrection(phase, step); }

/// A layer's source, sample by sample.
class Oscillator {
public:
    Oscillator(const Layer& layer, double transpose, unsigned seed)
        : layer_(layer), transpose_(transpose), chance_(seed) {}

    double next(double progress) {
        switch (layer_.source) {
            case Source::Noise: return random();
            case Source::Crackle: return crackle(progress);
            default: return tone(progress);
        }
    }

private:
    /// From -1 to 1. The standard distributions differ between libraries; the generator does not.
    double random() { return 2.0 * chance_() / std::mt19937::max() - 1; }

    double crackle(double progress) {
        // Without its sign the draw is spread evenly from 0 to 1, so a density of 441 lets through
        // 441 / 44100, or 1 sample in 100.
        const bool cracks = std::abs(random()) < layer_.density.at(progress) / kSampleRate;
        return cracks ? random() : 0;
    }

    double frequency(double progress) const {
        const double hertz = layer_.pitch.at(progress) * transpose_ * (1 + unevenness_);
        if (!layer_.vibrato) return hertz;
        // This curve is not read over time: its first point is the rate in hertz, its last the
        // depth in semitones.
        const double rate = layer_.vibrato.points.front(), semitones = layer_.vibrato.points.back();
        return hertz * std::exp2(semitones / 12 * std::sin(kTurn * rate * progress * layer_.seconds));
    }

    double tone(double progress) {
        const double hertz = frequency(progress), step = hertz / kSampleRate;
        // Not wrapped at 1, because `ring` multiplies it by ratios that need not be whole, and
        // those partials would jump.
        cycles_ += step;
        const double phase = cycles_ - std::floor(cycles_);
        // Holds just after a wrap, so one random detuning lasts a whole cycle.
        if (phase < step) unevenness_ = layer_.jitter * random();

        switch (layer_.source) {
            case Source::Triangle: return 4 * std::abs(phase - 0.5) - 1;
            case Source::Saw: return saw(phase, step);
            // The slopes of two saws half a cycle apart cancel out: at phase 0.25 this gives -0.5
            // - 0.5 = -1, at 0.75 it gives 1.
            case Source::Square: return saw(phase, step) - saw(std::fmod(phase + 0.5, 1), step);
            case Source::Ring: return ring(hertz, progress);
            default: return std::sin(kTurn * phase);
        }
    }

    /// Something struck: the higher a partial, the softer it is and the sooner it dies.
    double ring(double hertz, double progress) const {
        double sum = 0;
        for (double ratio : layer_.partials.points) {
            if (hertz * ratio > kHighestPartial) continue;
            // Ratio 4 starts at half the strength of ratio 1, and by the end has faded to a
            // further e^-1.5, about 0.22.
            sum += std::sin(kTurn * cycles_ * ratio) * std::exp(-progress * (ratio - 1) / 2) / std::sqrt(ratio);
        }
        return sum;
    }

    const Layer& layer_;
    double transpose_;
    std::mt19937 chance_;
    double cycles_ = 0;
    double unevenness_ = 0;
};

/// Calls `change(sample, progress)` for each sample of a mono sound and keeps the result.
void reshape(Sound& sound, auto change) {
    const double count = sound.samples.size();
    for (size_t i = 0; i < sound.samples.size(); ++i) sound.samples[i] = change(sound.samples[i], i / count);
}

void overdrive(Sound& sound, double drive) {
    const float peak = sound.peak();
    // Dividing by the peak makes the drive act alike on quiet and loud layers. In silence that
    // would be 0 / 0.
    if (drive > 0 && peak > 0) reshape(sound, [&](double sample, double) { return std::tanh(sample / peak * drive); });
}

void applyFlutter(Sound& sound, const Curve& rate) {
    double cycles = 0;
    reshape(sound, [&](double sample, double progress) {
        cycles += rate.at(progress) / kSampleRate;
        return sample * (0.6 + 0.4 * std::cos(kTurn * cycles));
    });
}

void applyEnvelope(Sound& sound, const Layer& layer) {
    reshape(sound, [&](double sample, double progress) {
        const double time = progress * layer.seconds;
        // The ramps prevent clicks at both ends. In a layer shorter than 9 ms they cross before
        // reaching 1: at 4.5 ms the gain peaks at 0.5.
        const double edges = std::min({1.0, time / kAttackSeconds, (layer.seconds - time) / kReleaseSeconds});
        return sample * edges * (layer.swell ? layer.swell.at(progress) : std::exp(-kDecayRate * progress));
    });
}

}  // namespace

Sound synthesize(const Layer& layer, double transpose, unsigned seed) {
    Sound sound{.samples = std::vector<float>(framesIn(layer.seconds))};
    Oscillator oscillator(layer, transpose, seed);
    reshape(sound, [&](double, double progress) { return oscillator.next(progress); });
    // Filtering first keeps the overtones that the drive adds; the envelope comes last, or the
    // drive would flatten the decay.
    applyFilters(sound, layer, transpose);
    overdrive(sound, layer.drive);
    if (layer.flutter) applyFlutter(sound, layer.flutter);
    applyEnvelope(sound, layer);
    return sound;
}

void applyFilters(Sound& sound, const Layer& layer, double transpose) {
    const auto apply = [&](const Curve& hertz, double Filter::Outputs::*output) {
        if (!hertz) return;
        Filter filter;
        reshape(sound, [&](double sample, double progress) {
            filter.tune(hertz.at(progress) * transpose, layer.q);
            return filter.pass(sample).*output;
        });
    };
    apply(layer.low, &Filter::Outputs::low);
    apply(layer.band, &Filter::Outputs::band);
    apply(layer.high, &Filter::Outputs::high);
}

}  // namespace mippo::bake::sound
