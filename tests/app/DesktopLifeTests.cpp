#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "engine/io/Store.h"
#include "services/Keys.h"
#include "support/Desktop.h"

namespace mippo {
namespace {

/// The first of the cards that a new player is given, which the launch stores without saving it.
const keys::Number kFirstCard = keys::cardLevel(713);

/// The share of a core that a process keeps busy over the next second.
double busyShare(const std::string& process) {
    const auto busySeconds = [&] {
        std::ifstream file("/proc/" + process + "/stat");
        const std::string stat(std::istreambuf_iterator<char>(file), {});
        // After the name, the user and system times are the 12th and 13th fields.
        std::istringstream fields(stat.substr(stat.rfind(')') + 1));
        std::string skipped;
        for (int field = 0; field < 11; ++field) fields >> skipped;
        double user = 0;
        double system = 0;
        fields >> user >> system;
        return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    };
    const double before = busySeconds();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    return busySeconds() - before;
}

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

// Playing, the game draws its frames; resting, it only glances at the desktop's events now and then. What the splash
// loads is loaded after a few seconds.
TEST_F(WindowTest, TheGameRestsWhileAnotherWindowHasTheKeyboard) {
    constexpr double kPlaying = 0.25;
    constexpr double kResting = 0.1;
    startDisplay("1280x720");
    Process game(onDesktop(builtFile("mippo")));
    std::string id = xdotool("getwindowpid");
    id.pop_back();
    xdotool("windowfocus --sync sleep 5");
    EXPECT_GT(busyShare(id), kPlaying);
    {
        const Process other(onDesktop(builtFile("tests/probes/take_focus")));
        ASSERT_TRUE(other.waitForOutput("focused")) << other.output();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_LT(busyShare(id), kResting);
    }
    xdotool("windowfocus --sync");
    EXPECT_GT(busyShare(id), kPlaying);
    closeWindow();
    EXPECT_EQ(game.waitForExit(), 0) << game.output();
}

}  // namespace
}  // namespace mippo
