#pragma once

#include <optional>
#include <vector>

#include "bake/audio/Orchestra.h"
#include "bake/core/Error.h"

namespace mippo::bake::sound {

/// A value that moves through evenly spaced points in the course of a layer.
struct Curve {
    std::vector<double> points;

    explicit operator bool() const { return !points.empty(); }

    /// The value at `progress`, which runs from 0 to 1.
    double at(double progress) const;
};

enum class Source { Notes, Sine, Triangle, Saw, Square, Ring, Noise, Crackle };

/// One line of an effect's recipe. docs/sound.md explains each setting.
struct Layer {
    Source source = Source::Notes;
    Place place;

    double at = 0;
    double seconds = 0;
    double gain = 0;

    double repeat = 1;
    double every = 0;
    double fade = 0;
    double rise = 0;

    Instrument instrument;
    std::vector<Chord> chords;
    double step = 0;

    Curve pitch;
    Curve partials;
    Curve vibrato;
    double jitter = 0;
    Curve density;

    double drive = 0;
    Curve low;
    Curve band;
    Curve high;
    double q = 0.707;
    Curve flutter;
    Curve swell;
};

struct Recipe {
    std::vector<Layer> layers;
    double level = 0;  ///< Decibels from the loudness that effects share.
    std::optional<double> loopSeconds;
};

/// Reads the text of an .sfx file. Throws an `Error` that names the line at fault.
Recipe parseRecipe(const std::string& text, const fs::path& file);

}  // namespace mippo::bake::sound
