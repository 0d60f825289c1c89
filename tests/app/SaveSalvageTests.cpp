// The real game on a damaged save: what could be read from it is kept, however the launch that reads it ends.

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "services/Keys.h"
#include "support/Damage.h"
#include "support/Fixtures.h"
#include "support/Process.h"

namespace mippo {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string bulkName(int key) { return "bulk" + std::to_string(key); }
std::string bulkValue(int key) { return std::string(40, static_cast<char>('a' + key % 26)); }

class DamagedSave : public testing::Test {
protected:
    /// Writes a save of the cheese and `keys` more, and gives it with one of its pages, in the middle, zeroed.
    std::string damagedSaveOf(int keys, std::string_view cheese) const {
        Store writer;
        writer.open(save);
        writer.setText(keys::kCheese.name, cheese);
        for (int key = 0; key < keys; ++key) writer.setText(bulkName(key), bulkValue(key));
        writer.close();
        std::string bytes = files::readText(save).value();
        const int pageSize = static_cast<unsigned char>(bytes[16]) << 8 | static_cast<unsigned char>(bytes[17]);
        const int pages = static_cast<int>(bytes.size()) / pageSize;
        return bytes.replace(pages / 2 * pageSize, pageSize, pageSize, '\0');
    }

    void putInPlace(const std::string& damaged) const {
        for (const auto& entry : fs::directory_iterator(saves.path())) fs::remove(entry);
        saves.write("save.db", damaged);
    }

    std::string playtest(const std::string& script) const {
        return builtFile("playtest") + " --save '" + saves.path() + "' run '" + scripts.write("play", script) + "'";
    }

    TempFolder saves;
    TempFolder scripts;
    const std::string save = saves.path("save.db");
};

/// The command, killed as it is about to rename a file for the `nth` time.
std::string killedAtRename(int nth, const std::string& command) {
    const std::string renames = "rename,renameat,renameat2";
    return "strace -f -qq -o /dev/null -e trace=" + renames + " -e inject=" + renames +
           ":signal=KILL:when=" + std::to_string(nth) + " " + command;
}

TEST_F(DamagedSave, ALaunchKilledWhileItIsReplacedLeavesTheNextAllThatCouldBeRead) {
    constexpr int kKeys = 20000;
    const std::string damaged = damagedSaveOf(kKeys, "5313");
    putInPlace(damaged);
    const auto start = Clock::now();
    Process whole(playtest(""));
    ASSERT_EQ(whole.waitForExit(), 0) << whole.output();
    const auto wholeLaunch = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    EXPECT_THAT(whole.output(), testing::HasSubstr("the save is damaged"));
    std::vector<std::optional<std::string>> salvaged;
    Store reader;
    reader.open(save);
    for (int key = 0; key < kKeys; ++key) salvaged.push_back(reader.text(bulkName(key)));
    reader.close();
    const auto lost = std::ranges::count(salvaged, std::optional<std::string>());
    ASSERT_GT(lost, 0);
    ASSERT_LT(lost, kKeys / 10);

    const auto expectAllThatCouldBeRead = [&](const std::string& stop) {
        Process next(playtest("get saved_my_coins"));
        ASSERT_EQ(next.waitForExit(), 0) << next.output();
        EXPECT_THAT(next.output(), testing::HasSubstr("saved_my_coins=5313\n")) << stop;
        reader.open(save);
        for (int key = 0; key < kKeys; ++key) ASSERT_EQ(reader.text(bulkName(key)), salvaged[key]) << stop;
        reader.close();
        ASSERT_EQ(files::readText(save + ".damaged"), damaged) << stop;
        ASSERT_FALSE(fs::exists(save + ".damaged2")) << stop;
    };

    // The replacement renames a file at each of its steps: the launch is stopped before each in turn, until one that
    // runs to the end. Stopped after the damaged save is moved aside, it leaves no save in place: only the next launch
    // can finish the work then.
    bool metTheSaveAside = false;
    constexpr int kMostRenames = 20;
    for (int rename = 1; rename <= kMostRenames; ++rename) {
        putInPlace(damaged);
        Process killed(killedAtRename(rename, playtest("")));
        if (killed.waitForExit() != 128 + SIGKILL) break;
        metTheSaveAside |= !fs::exists(save) && fs::exists(save + ".damaged");
        expectAllThatCouldBeRead("before rename " + std::to_string(rename));
        if (testing::Test::HasFatalFailure()) return;
    }
    EXPECT_TRUE(metTheSaveAside) << "no launch was stopped between moving the damaged save aside and putting the new "
                                    "one in its place";

    std::mt19937 chance(4);
    for (int round = 0; round < damageRounds(12); ++round) {
        putInPlace(damaged);
        Process killed(playtest(""));
        std::this_thread::sleep_for(std::chrono::microseconds(chance() % wholeLaunch.count()));
        killed.signal(SIGKILL);
        killed.waitForExit();
        expectAllThatCouldBeRead("round " + std::to_string(round));
        if (testing::Test::HasFatalFailure()) return;
    }
}

TEST_F(DamagedSave, ANumberThatComesBackDamagedIsLeftOutAndNamedInTheLog) {
    std::string damaged = damagedSaveOf(300, "5313");
    damaged.replace(damaged.find("5313"), 4, "53x3");
    putInPlace(damaged);

    Process game(playtest("get saved_my_coins"));
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_THAT(game.output(), testing::HasSubstr("saved_my_coins=\n"));
    EXPECT_THAT(game.output(), testing::HasSubstr("; 1 value that came back damaged is left out\n"));
    EXPECT_EQ(files::readText(save + ".damaged"), damaged);
}

}  // namespace
}  // namespace mippo
