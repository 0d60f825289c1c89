// The language files go to the top of the assets, once they are known to agree with the English one.

#include <algorithm>

#include "bake/core/Files.h"
#include "bake/core/Job.h"
#include "services/text/Format.h"
#include "services/text/LanguageFile.h"

namespace mippo::bake {
namespace {

constexpr char kEnglish[] = "Localized_en";

/// The line on which `piece` first stands; 0 when it is nowhere.
int lineOf(std::string_view file, std::string_view piece) {
    const size_t at = file.find(piece);
    return at == std::string_view::npos ? 0 : 1 + static_cast<int>(std::ranges::count(file.substr(0, at), '\n'));
}

// The English table sets which ids are required; ids that stand only in the other file are not
// compared. The first fault found throws.
void check(const fs::path& source, std::string_view file, const TextTable& english) {
    if (const int line = lineOf(file, "\r")) {
        throw Error({source, line}, "lines must end with a line feed alone, or the game shows their punctuation");
    }
    TextTable texts = parseLanguageFile(file);
    for (const auto& [id, englishText] : english) {
        // The quotes are part of the search, so that "play" is not found inside "play_again".
        const std::string quotedId = formatText("\"%s\"", id);
        const Place place{source, lineOf(file, quotedId)};
        if (texts[id].empty()) throw Error(place, "there is no text for " + quotedId);
        if (gapsOf(texts[id]) != gapsOf(englishText)) {
            throw Error(place, (quotedId + " needs the same %d and %s as the English text: ").append(englishText));
        }
    }
}

std::vector<Job> planTexts(const Folders& folders) {
    const fs::path root = folders.content / "text";
    std::vector<Job> jobs;
    for (const fs::path& source : filesBelow(root)) {
        const std::string name = source.filename().string();
        if (!name.starts_with("Localized_")) continue;
        const auto checkAndCopy = [=](Workbench& bench) {
            const std::string file = bench.read(source);
            // The check comes before the write, so a file that fails it is not written. The
            // English file is checked against itself, which holds it to the rules on line ends and
            // empty texts too.
            check(source, file, parseLanguageFile(bench.read(root / kEnglish)));
            bench.write(name, file);
        };
        jobs.push_back({name, {source}, checkAndCopy});
    }
    return jobs;
}

const Step kStep(planTexts);

}  // namespace
}  // namespace mippo::bake
