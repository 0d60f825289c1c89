/*
 * Checks the playtest tool from its command line down to its jobs. The first test starts the built
 * program as a process and reads its exit status and output; the others call runJobs or
 * runCommandLine in this process, with stdout captured, on small jobs, bots and openers defined on
 * the spot.
 */
#include <csignal>

#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/scene/ColourLayer.h"
#include "playtest/CommandLine.h"
#include "playtest/commands/Jobs.h"
#include "support/Fixtures.h"
#include "support/Process.h"

namespace mippo {
namespace {

using namespace playtest;
using testing::HasSubstr;

TEST(PlaytestRun, KeepsTheSaveItIsGivenAndFailsOnABadStepOrUsage) {
    const TempFolder folder;
    const auto run = [&](const std::string& options, const std::string& script) {
        // The dash makes the tool read its script from standard input.
        Process process(builtFile("playtest") + " " + options + " run - < " + folder.write("script", script));
        const int status = process.waitForExit();
        return std::pair(status, process.output());
    };
    const std::string save = "--save " + folder.path("save");
    EXPECT_EQ(run(save, "# a comment\n\nset motto more cheese  # another\n").first, 0);
    // The second run reads what the first one saved. The value keeps its inner space but not the
    // blanks before the comment, and a key never set prints as empty.
    EXPECT_THAT(run(save, "get motto\nget unset"), testing::Pair(0, HasSubstr("motto=more cheese\nunset=\n")));

    for (const std::string step :
         {"press nothing.png", "dance", "tap 1", "wait soon", "wait 1 2", "level 7", "open X"}) {
        EXPECT_THAT(run("", "wait 0.1\n" + step), testing::Pair(1, HasSubstr("line 2, \"" + step)));
    }
    for (const char* options : {"--seed x", "--colour red", "--date 2025-02-30", "--width 0"}) {
        EXPECT_NE(run(options, "").first, 0) << options;
    }
}

TEST(PlaytestJobs, EveryKindOfFailureIsCountedAndTheRestStillRun) {
    // SIGKILL cannot be caught, so the first job would end the whole test if it did not run in a
    // process of its own.
    const std::vector<Job> jobs = {
        {"crash", [](const Options&) { return std::to_string(std::raise(SIGKILL)); }},
        {"throw", [](const Options&) -> std::string { throw Failure("lost"); }},
        {"resource", [](const Options&) { return reportBadResource("x.png", "missing"), std::string(); }},
        {"good", [](const Options&) { return std::string("won"); }},
    };
    testing::internal::CaptureStdout();
    const bool allPassed = runJobs({.jobs = 2}, jobs);
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::AllOf(HasSubstr("crash FAILED: crashed"), HasSubstr("throw FAILED: lost"),
                               HasSubstr("good won"), testing::EndsWith("1 passed, 3 failed\n")));
    EXPECT_FALSE(allPassed);
}

std::pair<int, std::string> runHere(const Arguments& arguments) {
    testing::internal::CaptureStdout();
    const int status = runCommandLine(arguments);
    return {status, testing::internal::GetCapturedStdout()};
}

TEST(PlaytestLevels, ALostLevelIsTriedAgainInANewGameUntilTheAttemptsRunOut) {
    const auto winOnSeedThree = [](Driver& driver, int) { return Outcome{driver.options().seed == 3, 2}; };
    const Register bot{
        Bot{"a-gambler", [] { return std::vector{1012}; }, [](Driver&) { return true; }, winOnSeedThree, 2}};
    // Seed 2 loses the first attempt; the second plays with seed 3 and wins, hence attempts=2. The
    // two stars come from the Outcome.
    EXPECT_THAT(runHere({"--seed", "2", "levels", "a-gambler"}),
                testing::Pair(0, HasSubstr("1012 won stars=2 attempts=2")));
    EXPECT_THAT(runHere({"levels", "a-gambler"}), testing::Pair(1, testing::EndsWith("0 passed, 1 failed\n")));
}

TEST(PlaytestGallery, PicturesEveryOpenerWithoutTouchingTheSave) {
    constexpr Colour kBlue{0, 0, 255, 255};
    const Register opener{Opener{"a-blue-screen", [=](Driver& driver, std::optional<int>) {
                                     // Saves something on purpose: without this the last check,
                                     // that no save file exists, would prove nothing.
                                     store.save(StoreKey<int>{"seen"}, 1);
                                     driver.show(make<Scene>(make<ColourLayer>(kBlue)));
                                 }}};
    const TempFolder folder;
    // The start of the name is enough to pick the opener.
    EXPECT_EQ(runHere({"--save", folder.path(), "gallery", folder.path("out"), "a-blue"}).first, 0);
    EXPECT_EQ(Image::decode(files::read(folder.path("out/a-blue-screen.png")).value()).value().at(9, 9), kBlue);
    EXPECT_FALSE(files::exists(folder.path("save.db")));
}

}  // namespace
}  // namespace mippo
