#include "bake/audio/Tune.h"

#include <regex>

#include "bake/audio/Loudness.h"
#include "bake/audio/Orchestra.h"
#include "bake/core/Files.h"
#include "bake/core/Program.h"

namespace mippo::bake::sound {
namespace {

/// The game plays music at 0.3 of this, which puts it under the effects.
constexpr double kTuneLoudnessDb = -16;

/// abc2midi reports mistakes, such as a bar of the wrong length, but carries on and succeeds.
void refuseMistakes(const std::string& report, const fs::path& file) {
    const std::regex complaint(R"((?:Error|Warning)(?: in line-char (\d+)-\d+)? ?: (.*))");
    if (std::smatch match; std::regex_search(report, match, complaint)) {
        throw Error({file, match[1].matched ? std::stoi(match[1]) : 0}, match[2]);
    }
}

std::string toMidi(const std::string& abc, const fs::path& file) {
    const ScratchFolder scratch;
    writeFile(scratch / "tune.abc", abc);
    refuseMistakes(runProgram({"abc2midi", scratch / "tune.abc", "-o", scratch / "tune.mid"}, {file}), file);
    return readFile(scratch / "tune.mid");
}

}  // namespace

Sound renderTune(const std::string& abc, const fs::path& file) {
    auto [sound, writtenFrames] = Orchestra().perform(toMidi(abc, file));
    if (sound.isSilent()) throw Error({file}, "this tune makes no sound");
    const bool loops = abc.find("\nR:loop") != std::string::npos;
    loops ? sound.foldInto(writtenFrames) : sound.trimTail();
    master(sound, kTuneLoudnessDb, kPhrase);
    return sound;
}

}  // namespace mippo::bake::sound
