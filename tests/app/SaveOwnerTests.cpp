#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "services/Keys.h"
#include "support/Desktop.h"

namespace mippo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// The first of the cards that a new player is given, which the launch stores without saving it.
const keys::Number kFirstCard = keys::cardLevel(713);

/// The command as a player who is not root runs it, so that a file's permissions hold for it.
std::string asPlayer(const std::string& command) {
    return geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " + command : command;
}

/// Gives a file that the test made to that player.
void giveToPlayer(const fs::path& file) {
    if (geteuid() == 0) {
        EXPECT_EQ(lchown(file.c_str(), 65534, 65534), 0) << file;
    }
}

/// Another program's connection to the save.
class Locker {
public:
    explicit Locker(const std::string& path) { sqlite3_open(path.c_str(), &database_); }
    Locker(const Locker&) = delete;
    Locker& operator=(const Locker&) = delete;
    ~Locker() { sqlite3_close(database_); }

    int run(const char* sql) const { return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* database_ = nullptr;
};

class SaveOwnerTest : public WindowTest {
protected:
    SaveOwnerTest() {
        // The player may look into the folders, but may write only in the game's own.
        fs::create_directories(folder);
        fs::permissions(data.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
        fs::permissions(folder, fs::perms::all);
    }

    /// A message box of the game's that shows now, if any. It is found with xwininfo, as xdotool cannot read the
    /// encoding of its name, and told from the game's window by having no class.
    std::string shownMessageBox() const {
        std::istringstream windows(outputOf(onDesktop("xwininfo -root -children")));
        for (std::string line; std::getline(windows, line);) {
            std::istringstream words(line);
            std::string id;
            std::string name;
            std::string windowClass;
            words >> id >> name >> windowClass;
            if (name == "\"Mippo\":" && windowClass == "()") return std::to_string(std::stoul(id, nullptr, 16));
        }
        return "";
    }

    /// A message box of the game's, once one shows.
    std::string messageBox() const {
        for (auto waited = 0ms; waited < 30s; waited += 100ms) {
            if (std::string box = shownMessageBox(); !box.empty()) return box;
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

    /// A save of some progress, which any player may read.
    void saveProgress() const {
        Store before;
        before.open(save);
        before.set(keys::kCheese, 1234);
        before.close();
        fs::permissions(
            save, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    }

    std::string playtestOnTheSave() const {
        return asPlayer(builtFile("playtest") + " --save '" + folder + "' run /dev/null");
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

/// The state letter of a process, and the one that started it, as /proc tells them after its name in brackets.
struct ProcessState {
    char state = 0;
    int parent = 0;
};

std::optional<ProcessState> stateOf(int id) {
    std::string stat;
    std::getline(std::ifstream("/proc/" + std::to_string(id) + "/stat"), stat);
    const std::size_t name = stat.rfind(')');
    if (name == std::string::npos) return std::nullopt;
    ProcessState found;
    std::istringstream(stat.substr(name + 1)) >> found.state >> found.parent;
    return found;
}

/// Every process that the one given started, and that those started in turn.
std::vector<int> offspringOf(int id) {
    std::vector<int> offspring;
    std::vector<int> parents{id};
    while (!parents.empty()) {
        const int parent = parents.back();
        parents.pop_back();
        for (const auto& entry : fs::directory_iterator("/proc")) {
            const std::string name = entry.path().filename();
            if (!std::ranges::all_of(name, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
                continue;
            }
            const int child = std::stoi(name);
            if (const auto state = stateOf(child); state && state->parent == parent) {
                offspring.push_back(child);
                parents.push_back(child);
            }
        }
    }
    return offspring;
}

/// One that is left for its new parent to collect has ended all the same.
bool hasEnded(int id) {
    const auto state = stateOf(id);
    return !state || state->state == 'Z';
}

// A box is a process of its own, which could stay on the screen with nothing behind it.
TEST_F(SaveOwnerTest, AGameKilledWhileItsBoxIsUpTakesTheBoxWithIt) {
    startDisplay("1280x720");
    Process first(onDesktop(game));
    xdotool("");
    Process second(onDesktop(game));
    ASSERT_FALSE(messageBox().empty()) << second.output();
    const std::vector<int> box = offspringOf(second.id());

    second.signal(SIGKILL);
    EXPECT_EQ(second.waitForExit(), 128 + SIGKILL);
    const auto gone = [&] { return shownMessageBox().empty() && std::ranges::all_of(box, hasEnded); };
    for (auto waited = 0ms; waited < 10s && !gone(); waited += 100ms) std::this_thread::sleep_for(100ms);
    EXPECT_EQ(shownMessageBox(), "");
    for (const int id : box) {
        EXPECT_TRUE(hasEnded(id)) << "the box's process " << id << " lives on";
        if (!hasEnded(id)) kill(id, SIGKILL);
    }
}

struct Refusal {
    const char* name;
    /// Spoils the folder of a save of some progress; what it gives lasts until the game is done with.
    std::function<std::shared_ptr<void>(const std::string& save)> spoil;
    /// After "cannot start: ", with "SAVE" for the save's path.
    std::string_view reason;
};

// Whoever runs a test can read a file of mode 000, but the player cannot.
const Refusal kRefusals[] = {
    {"a save that cannot be read",
     [](const std::string& save) {
         fs::permissions(save, fs::perms::none);
         return nullptr;
     },
     "SAVE cannot be read (Permission denied)"},
    {"a save that cannot be read, beside the salvage of a launch that was killed",
     [](const std::string& save) {
         fs::copy_file(save, save + ".salvage");
         fs::permissions(save, fs::perms::none);
         return nullptr;
     },
     "SAVE cannot be read (Permission denied)"},
    {"a lock file that can neither be used nor replaced",
     [](const std::string& save) {
         const fs::path lock = save + ".lock";
         fs::remove(lock);
         fs::create_directories(lock / "kept");
         fs::permissions(lock, fs::perms::none);
         giveToPlayer(lock);
         return nullptr;
     },
     "SAVE.lock cannot be used as the save's lock (Permission denied)"},
    {"another player's lock file, which this one may not open",
     [](const std::string& save) {
         const fs::path lock = save + ".lock";
         fs::remove(lock);
         std::ofstream{lock};
         fs::permissions(lock, fs::perms::owner_read | fs::perms::owner_write);
         return nullptr;
     },
     "SAVE.lock cannot be used as the save's lock (Permission denied)"},
    {"a lock past the wait",
     [](const std::string& save) {
         auto locker = std::make_shared<Locker>(save);
         EXPECT_EQ(locker->run("BEGIN EXCLUSIVE"), SQLITE_OK);
         return locker;
     },
     "another program keeps SAVE locked"},
};

// A fresh game in place of a save that cannot be had would pass for the player's own.
TEST_F(SaveOwnerTest, ASaveThatCannotBeHadEndsTheLaunchWithALineAndABoxAndIsLeftAsItWas) {
    for (const Refusal& refusal : kRefusals) {
        SCOPED_TRACE(refusal.name);
        saveProgress();
        const std::string before = files::readText(save).value();
        const auto spoiled = refusal.spoil(save);
        const std::string lock = save + ".lock";
        struct stat lockBefore {};
        const bool hadLock = lstat(lock.c_str(), &lockBefore) == 0;
        std::string reason(refusal.reason);
        reason.replace(reason.find("SAVE"), 4, save);

        startDisplay("1280x720");
        Process launcher(onDesktop(asPlayer(game)));
        ASSERT_TRUE(launcher.waitForOutput("\n")) << launcher.output();
        closeMessageBox();
        EXPECT_EQ(launcher.waitForExit(), 1);
        EXPECT_EQ(launcher.output(), "Mippo cannot start: " + reason + "\n");
        Process playtest(playtestOnTheSave());
        EXPECT_EQ(playtest.waitForExit(), 1);
        EXPECT_EQ(playtest.output(), "playtest: " + reason + "\n");

        struct stat lockAfter {};
        if (hadLock) {
            EXPECT_EQ(lstat(lock.c_str(), &lockAfter), 0);
            EXPECT_EQ(lockAfter.st_ino, lockBefore.st_ino);
        }
        std::error_code ignored;
        fs::permissions(save, fs::perms::owner_all, ignored);
        fs::permissions(save + ".lock", fs::perms::owner_all, ignored);
        EXPECT_EQ(files::readText(save), before);
        fs::remove_all(save + ".lock");
        fs::remove(save + ".salvage");
    }
}

TEST_F(SaveOwnerTest, ASaveThatReadsButCannotBeWrittenIsPlayedOnOnceThePlayerIsTold) {
    saveProgress();
    fs::permissions(save, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = files::readText(save).value();
    startDisplay("1280x720");
    Process game(onDesktop(asPlayer(this->game)));
    closeMessageBox();
    closeWindow();
    // Told once: no box stands in the way of the end.
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_EQ(game.output(), save + ": progress cannot be saved (attempt to write a readonly database)\n");
    EXPECT_EQ(files::readText(save), before);
}

/// What each of the many keys of a save of progress holds.
const std::string kBulk(200, 'b');

/// Saves of 22377 cheese and 4321 diamonds, whole or spoilt in some way, by what they are.
std::map<std::string_view, std::string> savesOfProgress(const std::string& made) {
    Store before;
    before.open(made);
    before.set(keys::kCheese, 22377);
    before.set(keys::kDiamonds, 4321);
    // Enough that the save has pages to spare for damage.
    for (int key = 0; key < 300; ++key) before.setText("bulk" + std::to_string(key), kBulk);
    before.close();
    const std::string whole = files::readText(made).value();
    const int pageSize = static_cast<unsigned char>(whole[16]) << 8 | static_cast<unsigned char>(whole[17]);
    const auto withPageZeroed = [&](std::string save, std::size_t page) {
        return save.replace((page - 1) * pageSize, pageSize, pageSize, '\0');
    };
    const auto inWriteAheadMode = [](std::string save) {
        save[18] = save[19] = 2;
        return save;
    };
    std::map<std::string_view, std::string> saves{
        {"whole", whole},
        {"beyond reading", withPageZeroed(whole, 1)},
        {"in write-ahead mode", inWriteAheadMode(whole)},
        {"damaged, in write-ahead mode", inWriteAheadMode(withPageZeroed(whole, whole.size() / pageSize / 2))},
    };
    // As a game that is killed leaves it: its last flush in the log, which the index beside it points to.
    Store playing;
    playing.open(made);
    playing.setText("bulk0", "played");
    playing.flush();
    saves["killed in write-ahead mode"] = files::readText(made).value();
    saves["damaged, killed in write-ahead mode"] =
        withPageZeroed(saves["killed in write-ahead mode"], whole.size() / pageSize / 2);
    saves["its log"] = files::readText(made + "-wal").value();
    saves["its index"] = files::readText(made + "-shm").value();
    playing.close();
    // A write that spills into the save before it ends, as it is left when the writer is killed: the save holds part
    // of it, and its journal what that part replaced.
    const Locker writer(made);
    EXPECT_EQ(writer.run("PRAGMA cache_size = 1"), SQLITE_OK);
    EXPECT_EQ(writer.run("BEGIN"), SQLITE_OK);
    EXPECT_EQ(writer.run("UPDATE kv SET value = '99999' || value"), SQLITE_OK);
    saves["cut short"] = files::readText(made).value();
    saves["the journal of the cut"] = files::readText(made + "-journal").value();
    EXPECT_EQ(writer.run("ROLLBACK"), SQLITE_OK);
    return saves;
}

/// The files in a folder, by what follows the save's name, and what each holds: one of the saves that the test makes,
/// by what it is, or else these bytes.
using SaveFiles = std::vector<std::pair<std::string, std::string_view>>;

/// Empties the save's folder and puts these files in it, made by whoever runs the test.
void fill(const std::string& save, const SaveFiles& files, std::map<std::string_view, std::string>& saves) {
    const fs::path folder = fs::path(save).parent_path();
    fs::permissions(folder, fs::perms::all);
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry);
    for (const auto& [suffix, content] : files) {
        std::ofstream(save + suffix) << (saves.contains(content) ? saves[content] : std::string(content));
    }
}

/// The files in the folder, each with the size and a digest of what it holds, if it can be read. The index beside a
/// save in write-ahead mode is SQLite's own, which whoever reads the save may change, unless it is asked for.
std::map<std::string, std::optional<std::pair<std::size_t, std::size_t>>> contentsOf(const std::string& folder,
                                                                                     bool withIndex = false) {
    std::map<std::string, std::optional<std::pair<std::size_t, std::size_t>>> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!withIndex && entry.path().string().ends_with("-shm")) continue;
        if (const auto bytes = files::readText(entry.path().string())) {
            found[entry.path()] = {{bytes->size(), std::hash<std::string>{}(*bytes)}};
        } else {
            found[entry.path()] = std::nullopt;
        }
    }
    return found;
}

constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;

struct UnwritableFolder {
    const char* name;
    SaveFiles files;
    /// Why progress cannot be saved.
    std::string_view reason = "attempt to write a readonly database";
};

const UnwritableFolder kUnwritableFolders[] = {
    // As a save is left by another program that copies or reads it while the game runs.
    {"a save in write-ahead mode with no log beside it", {{"", "in write-ahead mode"}}},
    {"a damaged save in write-ahead mode", {{"", "damaged, in write-ahead mode"}}, "unable to open database file"},
    // A launch that was replacing a damaged save was killed, and the folder has become read-only since. Nothing can
    // be read from the damaged save itself.
    {"the salvage of a damaged save whose log is aside",
     {{"", "beyond reading"}, {".damaged-wal", "not a log that can be read back"}, {".salvage", "whole"}}},
    {"the salvage of a damaged save that is aside",
     {{".damaged", "beyond reading"}, {".damaged-wal", "not a log that can be read back"}, {".salvage", "whole"}}},
    // A lock file cannot be made in the folder, so another copy may be playing on the save as well, even where the
    // files left by a game that was killed could be written.
    {"a save in write-ahead mode left by a game that was killed, with no lock file",
     {{"", "killed in write-ahead mode"}, {"-wal", "its log"}, {"-shm", "its index"}}},
};

// Nothing can be made or renamed in the folder, but what its files hold is played on, and they are left as they were.
TEST_F(SaveOwnerTest, AFolderThatCannotBeWrittenIsPlayedOnWithWhatItsFilesHold) {
    auto saves = savesOfProgress(data.path("made/save.db"));
    const std::string script = data.write("play", "get saved_my_coins\nget saved_my_crystals\nset bulk1 played\n");

    for (const UnwritableFolder& unwritable : kUnwritableFolders) {
        // The player's own files, and files that the player may read but not write.
        for (const bool players : {true, false}) {
            SCOPED_TRACE(std::string(unwritable.name) + (players ? ", the player's" : ", read-only"));
            fill(save, unwritable.files, saves);
            for (const auto& file : unwritable.files) {
                if (players && geteuid() == 0) {
                    ASSERT_EQ(chown((save + file.first).c_str(), 65534, 65534), 0);
                }
            }
            fs::permissions(folder, kReadOnly);
            const auto left = contentsOf(folder);

            Process playtest(asPlayer(builtFile("playtest") + " --save '" + folder + "' run " + script));
            EXPECT_EQ(playtest.waitForExit(), 0);
            EXPECT_EQ(playtest.output(), save + ": progress cannot be saved (" + std::string(unwritable.reason) +
                                             ")\nsaved_my_coins=22377\nsaved_my_crystals=4321\n");
            EXPECT_EQ(contentsOf(folder), left);
        }
    }
    fs::permissions(folder, fs::perms::all);
}

struct UngivenProgress {
    const char* name;
    /// All of them the player may read, but not write.
    SaveFiles files;
    /// After "playtest: ", with "SAVE" for the save's path.
    std::string_view reason;
    /// The one of them that the player may not read, if any.
    std::string_view unreadable = {};
    /// Whether every player may write in the folder, as in one that they share.
    bool shared = false;
};

const UngivenProgress kUngivenProgress[] = {
    // Its journal would have to be played back into the save first.
    {"a save whose journal holds a write that was cut short",
     {{"", "cut short"}, {"-journal", "the journal of the cut"}},
     "SAVE cannot be read (attempt to write a readonly database)"},
    // A launch that was replacing a damaged save was killed: the salvage is all that is left of the progress.
    {"the salvage of a damaged save that is aside, which the player may not read",
     {{".damaged", "beyond reading"}, {".salvage", "whole"}},
     "SAVE.salvage cannot be read (Permission denied)",
     ".salvage"},
    {"the same in a folder that every player may write",
     {{".damaged", "beyond reading"}, {".salvage", "whole"}, {".lock", ""}},
     "SAVE.salvage cannot be read (Permission denied)",
     ".salvage",
     true},
    {"the damaged salvage of a damaged save that is aside",
     {{".damaged", "beyond reading"}, {".salvage", "beyond reading"}},
     "SAVE.salvage cannot be read (file is not a database)"},
};

// Files that hold progress but cannot give it, where nothing can be written beside them or they cannot be read, end
// the launch as a save that cannot be read does, and are left as they were: a fresh game would pass for the player's.
TEST_F(SaveOwnerTest, ProgressThatItsFilesCannotGiveEndsTheLaunchAndIsLeftAsItWas) {
    auto saves = savesOfProgress(data.path("made/save.db"));
    for (const UngivenProgress& ungiven : kUngivenProgress) {
        SCOPED_TRACE(ungiven.name);
        fill(save, ungiven.files, saves);
        if (!ungiven.unreadable.empty()) {
            fs::permissions(save + std::string(ungiven.unreadable), fs::perms::owner_read | fs::perms::owner_write);
        }
        fs::permissions(folder, ungiven.shared ? fs::perms::all : kReadOnly);
        const auto left = contentsOf(folder);
        std::string reason(ungiven.reason);
        reason.replace(reason.find("SAVE"), 4, save);

        Process playtest(playtestOnTheSave());
        EXPECT_EQ(playtest.waitForExit(), 1);
        EXPECT_EQ(playtest.output(), "playtest: " + reason + "\n");
        EXPECT_EQ(contentsOf(folder), left);
    }
    fs::permissions(folder, fs::perms::all);
}

/// Runs the script as the player on another player's files, in a folder that every player may write, whether each may
/// move any file there or only their own: what the launch shows, and every file of the folder left as it was, the
/// index beside a save among them.
void playOnAnotherPlayers(const std::string& save, const SaveFiles& files,
                          std::map<std::string_view, std::string>& saves, const std::string& script,
                          const std::string& shown) {
    const std::string folder = fs::path(save).parent_path();
    for (const fs::perms sticky : {fs::perms::none, fs::perms::sticky_bit}) {
        SCOPED_TRACE(sticky == fs::perms::none ? "any player moves any file" : "each moves only their own");
        fill(save, files, saves);
        fs::permissions(folder, fs::perms::all | sticky);
        const auto left = contentsOf(folder, true);

        Process playtest(asPlayer(builtFile("playtest") + " --save '" + folder + "' run " + script));
        EXPECT_EQ(playtest.waitForExit(), 0);
        EXPECT_EQ(playtest.output(), shown);
        EXPECT_EQ(contentsOf(folder, true), left);
    }
    fs::permissions(folder, fs::perms::all);
}

/// Plays each row's files of another player's, made by root, as another player would, with the script, and checks
/// what the launch shows for the row.
template <typename Row, std::size_t kRows, typename Shown>
void playEachOnAnotherPlayers(TempFolder& data, const std::string& save, const Row (&rows)[kRows],
                              const std::string& script, Shown shownFor) {
    if (geteuid() != 0) GTEST_SKIP() << "two players are needed";
    auto saves = savesOfProgress(data.path("made/save.db"));
    const std::string written = data.write("script", script);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        playOnAnotherPlayers(save, row.files, saves, written, shownFor(row));
    }
}

struct AnotherPlayersSalvage {
    const char* name;
    /// All of them the player may read, but not write.
    SaveFiles files;
};

const AnotherPlayersSalvage kAnotherPlayersSalvages[] = {
    {"a damaged save beside its salvage", {{"", "beyond reading"}, {".salvage", "whole"}, {".lock", ""}}},
    {"a damaged save aside, and its salvage", {{".damaged", "beyond reading"}, {".salvage", "whole"}, {".lock", ""}}},
    // As a save is left that was put back from a copy over a damaged one whose salvage was written.
    {"a save that reads whole beside a salvage", {{"", "whole"}, {".salvage", "beyond reading"}, {".lock", ""}}},
    // As a launch that was killed while it wrote the salvage leaves it.
    {"a save that reads whole beside a salvage being written",
     {{"", "whole"}, {".salvage-new", "whole"}, {".salvage-new-journal", "part of a journal"}, {".lock", ""}}},
};

// A salvage that another player's launch left when it was killed is theirs to put in place, as their damaged save is
// theirs, even where every player may move any file: what it holds is played on, and their files are left to them.
TEST_F(SaveOwnerTest, AnotherPlayersSalvageInAFolderThatEveryPlayerMayWriteIsPlayedOnAndLeftToThem) {
    playEachOnAnotherPlayers(data, save, kAnotherPlayersSalvages,
                             "get saved_my_coins\nget saved_my_crystals\nset bulk1 played\n",
                             [&](const AnotherPlayersSalvage&) {
                                 return save +
                                        ": progress cannot be saved (attempt to write a readonly database)\n"
                                        "saved_my_coins=22377\nsaved_my_crystals=4321\n";
                             });
}

struct AnotherPlayersSave {
    const char* name;
    /// All of them the player may read, but not write.
    SaveFiles files;
    /// Why progress cannot be saved.
    std::string_view reason = "attempt to write a readonly database";
    /// What the save's last flush, in its log where there is one, gave the value that it changed.
    std::string_view lastFlush = "played";
};

const AnotherPlayersSave kAnotherPlayersSaves[] = {
    {"a save in write-ahead mode with no log beside it",
     {{"", "in write-ahead mode"}, {".lock", ""}},
     "attempt to write a readonly database",
     kBulk},
    // As a game that is killed leaves it, copied without the index beside it, which SQLite makes again from the log.
    {"a save with its last flush in its log", {{"", "killed in write-ahead mode"}, {"-wal", "its log"}, {".lock", ""}}},
    {"a damaged save with its last flush in its log",
     {{"", "damaged, killed in write-ahead mode"}, {"-wal", "its log"}, {".lock", ""}},
     "unable to open database file"},
};

// SQLite reads a save in write-ahead mode through an index beside it, and one that this player's launch made would be
// this player's file, which the save's owner could not write: none of their progress could be saved from then on.
TEST_F(SaveOwnerTest, AnotherPlayersSaveInAFolderThatEveryPlayerMayWriteIsReadWithNoFileOfThisPlayersBesideIt) {
    playEachOnAnotherPlayers(data, save, kAnotherPlayersSaves, "get saved_my_coins\nget bulk0\n",
                             [&](const AnotherPlayersSave& theirs) {
                                 return save + ": progress cannot be saved (" + std::string(theirs.reason) +
                                        ")\nsaved_my_coins=22377\nbulk0=" + std::string(theirs.lastFlush) + "\n";
                             });
}

// Opening makes an empty save where there was none, and with no room on the disk that is all there is of it.
TEST_F(SaveOwnerTest, AFreshGameOnADiskWithNoRoomIsPlayedOnOnceThePlayerIsTold) {
    // Files cannot grow, as on a full disk; the output goes through a pipe, which can, and ends with the exit status.
    const auto onAFullDisk = [](const std::string& command) {
        return "sh -c \"{ trap '' XFSZ; prlimit --fsize=0 " + command + " 2>&1; echo exit \\$?; } | cat\"";
    };
    const std::string unsaved = save + ": progress cannot be saved (File too large)\n";
    startDisplay("1280x720");
    Process launcher(onDesktop(onAFullDisk(game)));
    closeMessageBox();
    closeWindow();
    EXPECT_EQ(launcher.waitForExit(), 0);
    EXPECT_EQ(launcher.output(), unsaved + "exit 0\n");
    Process playtest(onAFullDisk(builtFile("playtest") + " --save '" + folder + "' run /dev/null"));
    EXPECT_EQ(playtest.waitForExit(), 0);
    EXPECT_EQ(playtest.output(), unsaved + "exit 0\n");
}

struct UselessLock {
    const char* name;
    /// Puts it in place of the lock file.
    std::function<void(const fs::path&)> make;
};

const UselessLock kUselessLocks[] = {
    {"a link to a folder that is not there", [](const fs::path& lock) { fs::create_symlink("gone/lock", lock); }},
    {"a link to a file that is not there", [](const fs::path& lock) { fs::create_symlink("gone", lock); }},
    {"a link to itself", [](const fs::path& lock) { fs::create_symlink(lock.filename(), lock); }},
    {"a folder that the player cannot open",
     [](const fs::path& lock) {
         fs::create_directory(lock);
         fs::permissions(lock, fs::perms::none);
     }},
    {"a file that the player cannot open",
     [](const fs::path& lock) {
         std::ofstream{lock};
         fs::permissions(lock, fs::perms::none);
     }},
};

TEST_F(SaveOwnerTest, ALockFileThatCannotBeUsedIsReplacedAndStillKeepsASecondCopyOff) {
    startDisplay("1280x720");
    const fs::path lock = save + ".lock";
    for (const UselessLock& useless : kUselessLocks) {
        SCOPED_TRACE(useless.name);
        fs::remove(lock);
        useless.make(lock);
        giveToPlayer(lock);

        Process first(onDesktop(asPlayer(game)));
        xdotool("");
        Process second(playtestOnTheSave());
        EXPECT_EQ(second.waitForExit(), 1);
        EXPECT_EQ(second.output(), "playtest: the game is already running\n");
        closeWindow();
        EXPECT_EQ(first.waitForExit(), 0) << first.output();
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock)));
        // A link's target is never made or removed.
        EXPECT_FALSE(fs::exists(data.path("mippo/gone")));
        for (auto waited = 0ms;
             waited < 10s && Process(onDesktop("xdotool search --name '^Mippo$'")).waitForExit() == 0;
             waited += 100ms) {
            std::this_thread::sleep_for(100ms);
        }
    }
}

struct LastFlush {
    const char* name;
    /// After the window is closed, if ever.
    std::optional<std::chrono::seconds> unlockAfter;
};

// Reads pass another program's write lock on a save with a write-ahead log, so only the flush at the end meets it.
TEST_F(SaveOwnerTest, TheLastFlushWaitsForAnotherProgramsLockAsTheLaunchDoesAndTellsThePlayerWhenItCannot) {
    for (const LastFlush& flush : {LastFlush{"a lock that passes", 3s}, LastFlush{"a lock that stays", {}}}) {
        SCOPED_TRACE(flush.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::optional<Locker> locker(std::in_place, save);
        ASSERT_EQ(locker->run("PRAGMA journal_mode = WAL; CREATE TABLE kv(key TEXT PRIMARY KEY, value)"), SQLITE_OK);
        ASSERT_EQ(locker->run("BEGIN IMMEDIATE"), SQLITE_OK);

        startDisplay("1280x720");
        Process game(onDesktop(this->game));
        xdotool("sleep 0.5");
        closeWindow();
        if (flush.unlockAfter) {
            std::this_thread::sleep_for(*flush.unlockAfter);
            EXPECT_EQ(locker->run("COMMIT"), SQLITE_OK);
        } else {
            const auto start = std::chrono::steady_clock::now();
            closeMessageBox();
            EXPECT_GT(std::chrono::steady_clock::now() - start, 14s);
            EXPECT_THAT(game.output(), testing::HasSubstr(save + ": progress cannot be saved (database is locked)\n"));
        }
        EXPECT_EQ(game.waitForExit(), 0) << game.output();
        locker.reset();
        Store saved;
        saved.open(save);
        EXPECT_EQ(saved.get(kFirstCard), flush.unlockAfter ? 1 : kFirstCard.fallback);
    }
}

}  // namespace
}  // namespace mippo
