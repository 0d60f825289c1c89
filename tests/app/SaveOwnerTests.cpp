#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <sstream>
#include <thread>

#include "engine/io/Store.h"
#include "services/Keys.h"
#include "support/Desktop.h"

namespace mippo {
namespace {

using namespace std::chrono_literals;

class SaveOwnerTest : public WindowTest {
protected:
    /// A message box of the game's, once one shows. It is found with xwininfo, as xdotool cannot read the encoding
    /// of its name, and told from the game's window by having no class.
    std::string messageBox() const {
        for (auto waited = 0ms; waited < 30s; waited += 100ms) {
            std::istringstream windows(outputOf(onDesktop("xwininfo -root -children")));
            for (std::string line; std::getline(windows, line);) {
                std::istringstream words(line);
                std::string id;
                std::string name;
                std::string windowClass;
                words >> id >> name >> windowClass;
                if (name == "\"Mippo\":" && windowClass == "()") return std::to_string(std::stoul(id, nullptr, 16));
            }
            std::this_thread::sleep_for(100ms);
        }
        return "";
    }

    /// Closes the box that shows, and fails when none does.
    void closeMessageBox() const {
        const std::string box = messageBox();
        ASSERT_FALSE(box.empty()) << "no message box";
        outputOf(onDesktop(builtFile("tests/probes/close_window") + " " + box));
    }

    const std::string folder = data.path("mippo");
    const std::string save = data.path("mippo/save.db");
    const std::string game = builtFile("mippo");
};

TEST_F(SaveOwnerTest, ASecondCopySaysThatTheGameIsRunningAndLeavesTheSaveToTheFirst) {
    startDisplay("1280x720");
    Process first(onDesktop(game));
    xdotool("");

    const std::string refusal = "Mippo cannot start: the game is already running\n";
    Process second(onDesktop(game));
    ASSERT_TRUE(second.waitForOutput(refusal)) << second.output();
    closeMessageBox();
    EXPECT_EQ(second.waitForExit(), 1);
    EXPECT_EQ(second.output(), refusal);

    Process playtest(builtFile("playtest") + " --save '" + folder + "' run /dev/null");
    EXPECT_EQ(playtest.waitForExit(), 1);
    EXPECT_THAT(playtest.output(), testing::HasSubstr("playtest: the game is already running"));

    // The save goes with the process, however it ends.
    first.signal(SIGKILL);
    EXPECT_EQ(first.waitForExit(), 128 + SIGKILL);
    // Until its window is gone, which would be taken for the next one's.
    for (auto waited = 0ms; waited < 10s && Process(onDesktop("xdotool search --name '^Mippo$'")).waitForExit() == 0;
         waited += 100ms) {
        std::this_thread::sleep_for(100ms);
    }
    Process next(onDesktop(game));
    closeWindow();
    EXPECT_EQ(next.waitForExit(), 0) << next.output();
}

TEST_F(SaveOwnerTest, ASaveLockedForAMomentAtLaunchIsWaitedForAndPlayedOn) {
    Store before;
    before.open(save);
    before.set(keys::kCheese, 1234);
    before.close();

    sqlite3* locker = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &locker), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(locker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    startDisplay("1280x720");
    Process game(onDesktop(this->game));
    std::this_thread::sleep_for(3s);
    EXPECT_EQ(sqlite3_exec(locker, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(locker);
    closeWindow();
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_THAT(game.output(), testing::Not(testing::HasSubstr("cannot be saved"))) << game.output();

    Store after;
    after.open(save);
    EXPECT_EQ(after.get(keys::kCheese), 1234);
    // Set by every launch on a save that has none.
    EXPECT_NE(after.get(keys::kLanguage), keys::kLanguage.fallback);
}

TEST_F(SaveOwnerTest, LosingTheDisplayUnderTheSecondCopysBoxEndsItWithItsOneLine) {
    startDisplay("1280x720");
    Process first(onDesktop(game));
    xdotool("");
    Process second(onDesktop(game));
    ASSERT_FALSE(messageBox().empty()) << second.output();
    stopDisplay();
    EXPECT_EQ(second.waitForExit(), 1);
    EXPECT_EQ(second.output(), "Mippo cannot start: the game is already running\n");
}

}  // namespace
}  // namespace mippo
