/*
 * Checks that a translation is baked unchanged when its keys and placeholders match the English
 * file, and refused with a reason otherwise. Each call bakes in a scratch folder of its own, so no
 * case can reuse another's result.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "bake/core/Bake.h"
#include "bake/core/Files.h"

namespace mippo::bake {
namespace {

/// Bakes a French file beside a small English one; gives the baked file, or the reason for its refusal.
std::string bakeFrench(std::string_view french) {
    const ScratchFolder scratch;
    const Folders folders{scratch / "content", scratch / "assets", scratch / "cache"};
    writeFile(folders.content / "text/Localized_en", "\"0030\" = \"PAUSED\";\n\"0032\" = \"Level %d\";\n");
    writeFile(folders.content / "text/Localized_fr", french);

    std::vector<Job> jobs = planAll(folders);
    // Only the French job runs, yet the English source must still be there, as the French is
    // compared with it.
    std::erase_if(jobs, [](const Job& job) { return job.name != "Localized_fr"; });
    try {
        std::ostringstream progress;
        bake(folders, jobs, progress);
        return readFile(folders.assets / "Localized_fr");
    } catch (const Error& error) {
        return error.what();
    }
}

TEST(LanguageFiles, AreBakedOnlyWhenTheyAgreeWithTheEnglish) {
    // The doubled percent sign is plain text, not a placeholder, so this line still agrees with
    // the English "Level %d".
    const std::string good = "\"0030\" = \"PAUSE\";\n\"0032\" = \"Niveau %d, 100%%\";\n";
    EXPECT_EQ(bakeFrench(good), good);

    // A missing text has no line to point at, so only that reason comes without a number.
    const std::pair<const char*, const char*> refusals[] = {
        {"\"0032\" = \"Niveau %d\";\n", "Localized_fr: there is no text for \"0030\""},
        {"\"0030\" = \"PAUSE\";\n\"0032\" = \"Niveau %s\";\n", "Localized_fr:2: \"0032\" needs the same"},
        {"\"0030\" = \"PAUSE %d\";\n\"0032\" = \"Niveau %d\";\n", "Localized_fr:1: \"0030\" needs the same"},
        {"\"0030\" = \"PAUSE\";\r\n\"0032\" = \"Niveau %d\";\r\n", "Localized_fr:1: lines must end"},
    };
    for (const auto& [file, reason] : refusals) EXPECT_THAT(bakeFrench(file), testing::HasSubstr(reason));
}

}  // namespace
}  // namespace mippo::bake
