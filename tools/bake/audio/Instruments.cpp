/*
 * Translates the names used in recipes into MIDI numbers: an instrument into its program or the
 * drum kit, and a note or drum into its key. A key can be looked up only once the instrument is
 * known, because drums have their own table. Unknown names give an empty result, which leaves the
 * error message to the caller.
 */
#include "bake/audio/Instruments.h"

#include <map>

namespace mippo::bake::sound {
namespace {

using Numbers = std::map<std::string_view, int>;

// The numbers are General MIDI's.
const Numbers kPrograms = {
    {"piano", 0},      {"celesta", 8}, {"glockenspiel", 9}, {"vibraphone", 11},    {"marimba", 12},  {"xylophone", 13},
    {"pizzicato", 45}, {"harp", 46},   {"timpani", 47},     {"muted-trumpet", 59}, {"kalimba", 108},
};
const Numbers kDrums = {
    {"kick", 36},    {"side-stick", 37},      {"snare", 38},          {"low-tom", 45},
    {"crash", 49},   {"high-tom", 50},        {"tambourine", 54},     {"splash", 55},
    {"cowbell", 56}, {"high-wood-block", 76}, {"low-wood-block", 77}, {"triangle", 81},
};
const Numbers kSemitones = {
    {"C", 0},  {"C#", 1}, {"Db", 1}, {"D", 2},  {"D#", 3}, {"Eb", 3},  {"E", 4},   {"F", 5},  {"F#", 6},
    {"Gb", 6}, {"G", 7},  {"G#", 8}, {"Ab", 8}, {"A", 9},  {"A#", 10}, {"Bb", 10}, {"B", 11},
};

std::optional<int> find(const Numbers& numbers, std::string_view name) {
    const auto found = numbers.find(name);
    return found == numbers.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

std::optional<Instrument> instrumentNamed(std::string_view name) {
    if (name == "drums") return Instrument{.isDrumKit = true};
    if (const auto program = find(kPrograms, name)) return Instrument{.program = *program};
    return std::nullopt;
}

std::optional<int> keyNamed(std::string_view name, Instrument instrument) {
    if (instrument.isDrumKit) return find(kDrums, name);
    // The octave is a single digit, so "C10" fails too: it leaves "C1", which is no semitone.
    // Octave 9 is refused because MIDI keys end at 127, within it.
    if (name.empty() || name.back() < '0' || name.back() > '8') return std::nullopt;
    const int octave = name.back() - '0';
    const auto semitone = find(kSemitones, name.substr(0, name.size() - 1));
    // "F#4" gives 12 * 5 + 6 = 66. The results run from 12 for "C0" to 119 for "B8".
    return semitone ? std::optional(12 * (octave + 1) + *semitone) : std::nullopt;
}

}  // namespace mippo::bake::sound
