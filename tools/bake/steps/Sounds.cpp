// Each tune in content/audio/music/ and each recipe in content/audio/effects/ becomes an MP3 file of the same name.

#include "bake/audio/Effect.h"
#include "bake/audio/Mp3.h"
#include "bake/audio/Tune.h"
#include "bake/core/Files.h"
#include "bake/core/Job.h"

namespace mippo::bake {
namespace {

/// Part of the cache's key: raise it whenever a change in bake/audio/ changes what is heard.
constexpr char kVersion[] = "sound 1\n";

struct SoundKind {
    const char* folder;
    const char* extension;
    sound::Sound (*render)(const std::string& text, const fs::path& file);
};

constexpr SoundKind kKinds[] = {
    {"audio/music", ".abc", sound::renderTune},
    {"audio/effects", ".sfx", sound::renderEffect},
};

void bakeSound(Workbench& bench, const SoundKind& kind, const fs::path& file) {
    const std::string text = bench.read(file);
    bench.write(file.filename().replace_extension(".mp3"),
                bench.cached(kVersion + text, [&] { return sound::encodeMp3(kind.render(text, file), file); }));
}

std::vector<Job> planSounds(const Folders& folders) {
    std::vector<Job> jobs;
    for (const SoundKind& kind : kKinds) {
        for (const fs::path& file : filesBelow(folders.content / kind.folder, kind.extension)) {
            jobs.push_back(
                {"sound " + file.stem().string(), {file}, [=](Workbench& bench) { bakeSound(bench, kind, file); }});
        }
    }
    return jobs;
}

const Step kStep(planSounds);

}  // namespace
}  // namespace mippo::bake
