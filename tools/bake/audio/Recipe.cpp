/*
 * Reads a recipe line by line into its level, its loop length and its layers. A layer line names a
 * source or instrument and then gives name=value settings, which tables map to members of Layer
 * together with their limits. Once the line is read, the layer is checked for what its source
 * cannot do without. Errors carry the place of the line, which each layer keeps so that later
 * steps can blame it as well. Curve::at is used when the layer is rendered.
 */
#include "bake/audio/Recipe.h"

#include <algorithm>
#include <map>

#include "bake/audio/Instruments.h"
#include "bake/rig/Script.h"

namespace mippo::bake::sound {
namespace {

constexpr double kLongestSeconds = 10;

const std::map<std::string, Source> kSources = {
    {"sine", Source::Sine}, {"triangle", Source::Triangle}, {"saw", Source::Saw},         {"square", Source::Square},
    {"ring", Source::Ring}, {"noise", Source::Noise},       {"crackle", Source::Crackle},
};

// Ties a setting to its member and the range it may take, both ends included. A new numeric
// setting needs just a member and a row in kNumbers.
struct NumberSetting {
    double Layer::*field;
    double least, most;
};

const std::map<std::string, NumberSetting> kNumbers = {
    {"at", {&Layer::at, 0, kLongestSeconds}},
    {"for", {&Layer::seconds, 0.01, kLongestSeconds}},
    {"step", {&Layer::step, 0, kLongestSeconds}},
    {"every", {&Layer::every, 0, kLongestSeconds}},
    {"repeat", {&Layer::repeat, 1, 32}},
    {"gain", {&Layer::gain, -60, 20}},
    {"fade", {&Layer::fade, 0, 60}},
    {"rise", {&Layer::rise, -12, 12}},
    {"jitter", {&Layer::jitter, 0, 0.9}},
    {"drive", {&Layer::drive, 0, 20}},
    {"q", {&Layer::q, 0.1, 100}},
};

const std::map<std::string, Curve Layer::*> kCurves = {
    {"pitch", &Layer::pitch},     {"partials", &Layer::partials}, {"vibrato", &Layer::vibrato},
    {"density", &Layer::density}, {"low", &Layer::low},           {"band", &Layer::band},
    {"high", &Layer::high},       {"flutter", &Layer::flutter},   {"swell", &Layer::swell},
};

double parseNumber(const std::string& text, double least, double most, const Place& place) {
    const auto number = toNumber(text);
    if (!number) throw Error(place, "'" + text + "' is not a number");
    if (*number < least || *number > most) throw Error(place, text + " is out of range");
    return *number;
}

Curve parseCurve(const std::string& text, const Place& place) {
    Curve curve;
    // "400,800,600" becomes three points. The limits are the same for each curve: from 0 to half
    // the sample rate, the highest frequency that samples can hold.
    for (const auto& point : split(text, ',')) curve.points.push_back(parseNumber(point, 0, kSampleRate / 2.0, place));
    return curve;
}

// On a pitched instrument "C4+E4+G4" gives the keys 60, 64 and 67. The layer's instrument must
// already be set, because it decides which names are valid.
Chord parseChord(const std::string& text, const Layer& layer) {
    Chord chord;
    for (const auto& name : split(text, '+')) {
        const auto key = keyNamed(name, layer.instrument);
        if (!key) throw Error(layer.place, "this instrument cannot play '" + name + "'");
        chord.push_back(*key);
    }
    return chord;
}

void applySetting(Layer& layer, const std::string& setting) {
    const auto sides = split(setting, '=');
    // Both "gain" and "a=b=c" are refused here, as they do not split into two sides.
    if (sides.size() != 2) throw Error(layer.place, "'" + setting + "' should read name=value");
    const std::string &name = sides[0], &value = sides[1];

    if (const auto number = kNumbers.find(name); number != kNumbers.end()) {
        const auto& [field, least, most] = number->second;
        layer.*field = parseNumber(value, least, most, layer.place);
    } else if (const auto curve = kCurves.find(name); curve != kCurves.end()) {
        layer.*curve->second = parseCurve(value, layer.place);
    } else if (name == "play") {
        // "play=C4+E4,G4" adds two chords, the first with two keys. A second play setting
        // continues the list, whereas a repeated number or curve replaces the earlier one.
        for (const auto& chord : split(value, ',')) layer.chords.push_back(parseChord(chord, layer));
    } else {
        throw Error(layer.place, "there is no setting '" + name + "'");
    }
}

void checkComplete(const Layer& layer) {
    const auto require = [&](bool given, const std::string& setting) {
        if (!given) throw Error(layer.place, "this layer needs '" + setting + "'");
    };
    // A given length is at least 0.01, so 0 can only mean that the setting was left out.
    require(layer.seconds > 0, "for");
    switch (layer.source) {
        case Source::Notes: return require(!layer.chords.empty(), "play");
        case Source::Crackle: return require(static_cast<bool>(layer.density), "density");
        case Source::Noise: return;
        // A ring needs a pitch as well as its partials, hence the fall through to the default
        // case.
        case Source::Ring: require(static_cast<bool>(layer.partials), "partials"); [[fallthrough]];
        default: require(static_cast<bool>(layer.pitch), "pitch");
    }
}

Layer parseLayer(Words& words) {
    Layer layer{.place = words.place()};
    const std::string source = words.take("a source");
    if (const auto synthesized = kSources.find(source); synthesized != kSources.end()) {
        layer.source = synthesized->second;
    } else if (const auto instrument = instrumentNamed(source)) {
        // The source keeps its default, Notes, which is how the renderer knows to use the
        // orchestra.
        layer.instrument = *instrument;
    } else {
        words.fail("there is no source or instrument '" + source + "'");
    }
    while (!words.done()) applySetting(layer, words.take("a setting"));
    // Settings may come in any order, so what is missing shows only after the last one.
    checkComplete(layer);
    return layer;
}

}  // namespace

// Needs at least one point. With points 100, 200 and 400, a progress of 0.75 gives position 1.5,
// halfway between the last two: 300. At a progress of 1 the next index would lie past the end, so
// it is held at the last point.
double Curve::at(double progress) const {
    const double position = progress * (points.size() - 1);
    const size_t before = static_cast<size_t>(position);
    return std::lerp(points[before], points[std::min(before + 1, points.size() - 1)], position - before);
}

Recipe parseRecipe(const std::string& text, const fs::path& file) {
    Recipe recipe;
    for (const Statement& line : parseScript(text, file)) {
        if (!line.children.empty()) throw Error(line.children.front().place, "a recipe's lines are not indented");
        Words words(line);
        // The words "level" and "loop" are tried first, since parseLayer would take them for
        // unknown sources. If either line appears twice, the later one counts.
        if (words.accept("level")) {
            recipe.level = words.number("decibels");
        } else if (words.accept("loop")) {
            recipe.loopSeconds = parseNumber(words.take("seconds"), 0.1, kLongestSeconds, line.place);
        } else {
            recipe.layers.push_back(parseLayer(words));
        }
        // Catches extra words after a level or loop; a layer has used up its own by now.
        if (!words.done()) words.refuseNext();
    }
    // No single line is at fault, so the error names just the file.
    if (recipe.layers.empty()) throw Error({file}, "a recipe needs at least one layer");
    return recipe;
}

}  // namespace mippo::bake::sound
