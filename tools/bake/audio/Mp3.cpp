#include "bake/audio/Mp3.h"

#include <algorithm>

#include "bake/core/Files.h"
#include "bake/core/Program.h"

namespace mippo::bake::sound {
namespace {

std::string toLittleEndian16(const Sound& sound) {
    std::string bytes;
    for (float sample : sound.samples) {
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767);
        bytes += static_cast<char>(value);
        bytes += static_cast<char>(value >> 8);
    }
    return bytes;
}

}  // namespace

std::string encodeMp3(const Sound& sound, const fs::path& source) {
    const ScratchFolder scratch;
    writeFile(scratch / "sound.raw", toLittleEndian16(sound));
    // Given a file to write (not a pipe), LAME notes in the first frame how much silence it added at each end.
    // Decoders take that off again, and without it no loop would join.
    runProgram({"lame", "--quiet", "--noreplaygain", "-r", "-s", std::to_string(kSampleRate / 1000.0), "--resample",
                std::to_string(kSampleRate), "-m", sound.channels == 1 ? "m" : "j", "-V", "3", scratch / "sound.raw",
                scratch / "sound.mp3"},
               {source});
    return readFile(scratch / "sound.mp3");
}

}  // namespace mippo::bake::sound
