#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/io/Store.h"
#include "services/Keys.h"
#include "support/Desktop.h"

namespace mippo {
namespace {

/// The first of the cards that a new player is given, which the launch stores without saving it.
const keys::Number kFirstCard = keys::cardLevel(713);

struct Ending {
    const char* name;
    std::function<void()> end;
    int status;
    const char* said;
};

// A fresh game is given its first cards at launch, and saves them only when it ends.
TEST_F(WindowTest, HoweverTheWindowGoesTheGameEndsAsAQuitDoesAndSavesWhatIsUnsaved) {
    const Ending endings[] = {
        {"a close", [this] { closeWindow(); }, 0, ""},
        {"the display gone", [this] { stopDisplay(); }, 1, "Mippo ends: the display has gone away\n"},
        {"the display gone while hidden",
         [this] {
             xdotool("windowunmap");
             stopDisplay();
         },
         1, "Mippo ends: the display has gone away\n"},
        {"the window destroyed", [this] { xdotool("windowclose"); }, 1, "Mippo ends: its window was destroyed\n"},
        {"the connection killed", [this] { xdotool("windowkill"); }, 1, "Mippo ends: the display has gone away\n"},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        std::filesystem::remove_all(data.path("mippo"));
        startDisplay("1280x720");
        Process game(onDesktop(builtFile("mippo")));
        xdotool("sleep 0.5");
        ending.end();

        EXPECT_EQ(game.waitForExit(), ending.status);
        EXPECT_EQ(game.output(), ending.said);
        Store saved;
        saved.open(data.path("mippo/save.db"));
        EXPECT_EQ(saved.get(kFirstCard), 1);
    }
}

TEST_F(WindowTest, AnotherWindowTakingTheKeyboardIsTheBackgroundUntilTheGameHasItBack) {
    startDisplay("1280x720");
    Process probe(onDesktop(probeProgram));
    ASSERT_TRUE(probe.waitForOutput("ready"));
    xdotool("windowfocus --sync");
    for (const std::string heard : {"background\n", "background\nforeground\nbackground\n"}) {
        const Process other(onDesktop(builtFile("tests/probes/take_focus")));
        ASSERT_TRUE(other.waitForOutput("focused")) << other.output();
        EXPECT_TRUE(probe.waitForOutput(heard)) << probe.output();
        xdotool("windowfocus --sync");
        EXPECT_TRUE(probe.waitForOutput(heard + "foreground\n")) << probe.output();
    }
}

// Playing, the game draws its frames; resting, it draws none and only glances at the desktop's events now and then.
// Frames are counted rather than the time that the game keeps a core busy, which a loaded machine takes away from a
// game that plays as it should. What the splash loads is loaded after a few seconds.
TEST_F(WindowTest, TheGameRestsWhileAnotherWindowHasTheKeyboard) {
    // A sixth of the frame rate, which even a machine that is busy with much else leaves a game.
    constexpr int kPlaying = 10;
    // A game that goes on drawing draws tens; a frame begun as the keyboard went is no such thing.
    constexpr int kResting = 1;
    startDisplay("1280x720");
    Process game(onDesktop(builtFile("mippo")));
    std::string window = xdotool("");
    window.pop_back();
    const auto framesInASecond = [&] {
        return std::stoi(outputOf(onDesktop(builtFile("tests/probes/count_drawings") + " " + window + " 1")));
    };
    xdotool("windowfocus --sync sleep 5");
    EXPECT_GE(framesInASecond(), kPlaying);
    {
        const Process other(onDesktop(builtFile("tests/probes/take_focus")));
        ASSERT_TRUE(other.waitForOutput("focused")) << other.output();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_LE(framesInASecond(), kResting);
    }
    xdotool("windowfocus --sync");
    EXPECT_GE(framesInASecond(), kPlaying);
    closeWindow();
    EXPECT_EQ(game.waitForExit(), 0) << game.output();
}

}  // namespace
}  // namespace mippo
