#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <thread>
#include <utility>

#include <sqlite3.h>

#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "support/Damage.h"
#include "support/Fixtures.h"

namespace mippo {
namespace {

namespace fs = std::filesystem;

const StoreKey<int> kCheese{"cheese", -1};

std::string nameOf(int key) { return "key" + std::to_string(key); }
std::string valueOf(int key) { return std::to_string(key) + std::string(200, 'm'); }

int pageSizeOf(const std::string& save) {
    return static_cast<unsigned char>(save[16]) << 8 | static_cast<unsigned char>(save[17]);
}

std::string withZeroedPage(std::string save, int page) {
    const int pageSize = pageSizeOf(save);
    return save.replace((page - 1) * pageSize, pageSize, pageSize, '\0');
}

class StoreTest : public testing::Test {
protected:
    /// The bytes of a save of `keys` keys, `nameOf` each, left at `path`.
    std::string saveOf(int keys) {
        saved.open(path);
        for (int key = 0; key < keys; ++key) saved.setText(nameOf(key), valueOf(key));
        saved.close();
        return files::readText(path).value();
    }

    /// How many of the keys that `saveOf` wrote the open save holds; each must hold its own value.
    int keptOf(int keys) const {
        int kept = 0;
        for (int key = 0; key < keys; ++key) {
            const auto text = saved.text(nameOf(key));
            if (text) {
                EXPECT_EQ(*text, valueOf(key));
            }
            kept += text.has_value();
        }
        return kept;
    }

    TempFolder folder;
    const std::string path = folder.path("new/save.db");
    LogCapture log;
    Store saved;
};

TEST_F(StoreTest, ValuesComeBackAfterReopening) {
    const StoreKey<std::string> oddName{"'; DROP TABLE kv; --", "unset"};
    const StoreKey<std::string> empty{"empty", "unset"};
    saved.open(path);
    saved.set(kCheese, 12);
    saved.set(oddName, std::string("m\0ü", 4));
    saved.set(empty, "");
    saved.set(StoreKey<float>{"speed"}, 0.1f);
    saved.set(StoreKey<bool>{"music"}, false);
    saved.save(StoreKey<int>{"gone"}, 1);
    saved.erase("gone");
    saved.open(path);

    EXPECT_EQ(saved.get(kCheese), 12);
    EXPECT_EQ(saved.get(StoreKey<std::string>{"cheese"}), "12");
    EXPECT_EQ(saved.get(oddName), std::string("m\0ü", 4));
    EXPECT_EQ(saved.get(empty), "");
    EXPECT_EQ(saved.get(StoreKey<float>{"speed"}), 0.1f);
    EXPECT_FALSE(saved.get(StoreKey<bool>{"music", true}));
    EXPECT_EQ(saved.text("gone"), std::nullopt);
    EXPECT_THAT(log.lines(), testing::IsEmpty());

    for (const char* notAnInteger : {"", "12 mice", "99999999999"}) {
        saved.setText(kCheese.name, notAnInteger);
        EXPECT_EQ(saved.get(kCheese), kCheese.fallback) << notAnInteger;
    }
}

TEST_F(StoreTest, DamagedSavesAreEachKeptAsideAndANewOneBegins) {
    folder.write("new/save.db", "");
    saved.open(path);
    saved.close();
    EXPECT_THAT(log.lines(), testing::IsEmpty());

    saved.open(path);
    saved.save(StoreKey<std::string>{"bulk"}, std::string(50000, 'x'));
    saved.close();
    const std::string garbage(5000, '?');
    const std::string cutShort = files::readText(path)->substr(0, 20000);
    // SQLite takes a file too short for its header for a new database, and would write over it.
    const std::string oneByte = "S";
    sqlite3* other = nullptr;
    sqlite3_open(folder.path("other.db").c_str(), &other);
    sqlite3_exec(other, "CREATE TABLE notes(text)", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    const std::string notOurs = files::readText(folder.path("other.db")).value();

    const std::string damagedSaves[] = {garbage, cutShort, oneByte, notOurs};
    for (const std::string& damaged : damagedSaves) {
        folder.write("new/save.db", damaged);
        saved.open(path);
        EXPECT_EQ(saved.text("bulk"), std::nullopt);
        saved.save(kCheese, 3);
        saved.open(path);
        EXPECT_EQ(saved.get(kCheese), 3);
        saved.close();
    }
    EXPECT_EQ(files::readText(path + ".damaged"), garbage);
    EXPECT_EQ(files::readText(path + ".damaged2"), cutShort);
    EXPECT_EQ(files::readText(path + ".damaged3"), oneByte);
    EXPECT_EQ(files::readText(path + ".damaged4"), notOurs);
    EXPECT_EQ(log.count("damaged"), std::size(damagedSaves));
}

TEST_F(StoreTest, TheNewSaveKeepsAllThatADamagedOneStillHolds) {
    constexpr int kKeys = 300;
    // Among the table's leaves, with rows on either side of it.
    const std::string zeroedPage = withZeroedPage(saveOf(kKeys), 8);
    folder.write("new/save.db", zeroedPage);
    // What a game killed in the middle of play leaves beside it, kept as it was found.
    const std::string writeAheadLog = "not a log that can be read back";
    folder.write("new/save.db-wal", writeAheadLog);

    saved.open(path);
    saved.close();
    saved.open(path);
    const int kept = keptOf(kKeys);
    EXPECT_GT(kept, kKeys * 9 / 10);
    EXPECT_LT(kept, kKeys);
    EXPECT_EQ(files::readText(path + ".damaged"), zeroedPage);
    EXPECT_EQ(files::readText(path + ".damaged-wal"), writeAheadLog);
    // A few names, however many keys there are.
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_EQ(log.lines()[0], path + ": the save is damaged; it is kept as " + path +
                                  ".damaged and a new one begins with the " + std::to_string(kept) +
                                  " keys that could still be read: key0, key1, key10, key100, key101 and " +
                                  std::to_string(kept - 5) + " more");
}

TEST_F(StoreTest, ASaveCutShortKeepsWhatItsRemainingPagesHold) {
    constexpr int kKeys = 300;
    const std::string whole = saveOf(kKeys);
    const int pageSize = pageSizeOf(whole);
    const int pages = static_cast<int>(whole.size()) / pageSize;
    // SQLite reads what is missing of a page cut in two as zeros, which may leave its rows whole but for their ends.
    for (const int length : {pages / 3 * pageSize + 100, pages / 2 * pageSize + 100, (pages - 2) * pageSize + 100,
                             static_cast<int>(whole.size()) - 1, pageSize - 1}) {
        SCOPED_TRACE(length);
        fs::remove_all(folder.path("new"));
        const std::string cut = whole.substr(0, length);
        folder.write("new/save.db", cut);
        saved.open(path);
        const int kept = keptOf(kKeys);
        EXPECT_GT(kept, kKeys * (length / pageSize - 4) / pages);
        EXPECT_LT(kept, kKeys);
        saved.close();
        EXPECT_EQ(files::readText(path + ".damaged"), cut);
    }
}

TEST_F(StoreTest, ASaveWithoutItsTableRootKeepsItsLeavesButNothingErasedSince) {
    constexpr int kKeys = 300;
    saveOf(kKeys);
    sqlite3* writer = nullptr;
    sqlite3_open(path.c_str(), &writer);
    // As a build of SQLite that leaves erased rows on the pages that it frees.
    sqlite3_exec(writer, "PRAGMA secure_delete = OFF; DELETE FROM kv WHERE key LIKE 'key1__'", nullptr, nullptr,
                 nullptr);
    // Left in the write-ahead log, by a game killed in the middle of play.
    sqlite3_exec(writer, "PRAGMA journal_mode = WAL; DELETE FROM kv WHERE key = 'key5'", nullptr, nullptr, nullptr);
    sqlite3_db_config(writer, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(writer);
    folder.write("new/save.db", withZeroedPage(files::readText(path).value(), 2));

    saved.open(path);
    EXPECT_GT(keptOf(kKeys), kKeys - 100 - 30);
    for (int key = 100; key < 200; ++key) EXPECT_EQ(saved.text(nameOf(key)), std::nullopt) << key;
    EXPECT_EQ(saved.text("key5"), std::nullopt);
}

TEST_F(StoreTest, ValuesThatComeBackDamagedAreLeftOutOfTheNewSave) {
    constexpr int kKeys = 300;
    saved.setNumberNames([](std::string_view name) { return name.starts_with("number"); });
    saved.open(path);
    saved.setText("number balance", "5282");
    saved.setText("number mice", "1234");
    saved.setText("text cat", "5678");
    saved.setText("text dog", "Rex");
    saved.close();
    std::string save = withZeroedPage(saveOf(kKeys), 8);
    // Bytes changed inside rows, as a damaged page gives them.
    const auto change = [&](std::string_view from, std::string_view to) {
        save.replace(save.find(from), from.size(), to);
    };
    change("5282",
           "5\xA3"
           "82");
    change("1234", "12x4");
    change("Rex", std::string("R\0x", 3));
    folder.write("new/save.db", save);

    saved.open(path);
    EXPECT_EQ(saved.text("number balance"), std::nullopt);
    EXPECT_EQ(saved.text("number mice"), std::nullopt);
    EXPECT_EQ(saved.text("text dog"), std::nullopt);
    // Text that is not a number's.
    EXPECT_EQ(saved.text("text cat"), "5678");
    EXPECT_GT(keptOf(kKeys), kKeys * 9 / 10);
    saved.close();
    EXPECT_EQ(files::readText(path + ".damaged"), save);
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_THAT(log.lines()[0], testing::EndsWith("; 3 values that came back damaged are left out"));
}

TEST_F(StoreTest, AKillWhileADamagedSaveIsReplacedLosesNothingThatCouldBeRead) {
    using Clock = std::chrono::steady_clock;
    constexpr int kKeys = 400;
    const std::string damagedSave = withZeroedPage(saveOf(kKeys), 8);
    const auto launchOnDamagedSave = [&] {
        fs::remove_all(folder.path("new"));
        folder.write("new/save.db", damagedSave);
        const pid_t launch = fork();
        if (launch == 0) {
            Store launched;
            launched.open(path);
            _exit(0);
        }
        return launch;
    };
    auto wholeLaunch = std::chrono::microseconds::max();
    for (int launch = 0; launch < 3; ++launch) {
        const auto start = Clock::now();
        waitpid(launchOnDamagedSave(), nullptr, 0);
        wholeLaunch =
            std::min(wholeLaunch, std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start));
    }
    saved.open(path);
    std::vector<std::optional<std::string>> salvaged;
    for (int key = 0; key < kKeys; ++key) salvaged.push_back(saved.text(nameOf(key)));
    ASSERT_GT(keptOf(kKeys), kKeys * 9 / 10);
    saved.close();

    std::mt19937 chance(3);
    int interrupted = 0;
    for (int round = 0; round < damageRounds(60); ++round) {
        const pid_t launch = launchOnDamagedSave();
        std::this_thread::sleep_for(std::chrono::microseconds(chance() % (wholeLaunch.count() * 6 / 5 + 1)));
        kill(launch, SIGKILL);
        int status = 0;
        waitpid(launch, &status, 0);
        interrupted += WIFSIGNALED(status);
        // The launch after, and the one after that.
        for (int next = 0; next < 2; ++next) {
            saved.open(path);
            for (int key = 0; key < kKeys; ++key) ASSERT_EQ(saved.text(nameOf(key)), salvaged[key]) << round;
            saved.close();
        }
        ASSERT_EQ(files::readText(path + ".damaged"), damagedSave) << round;
        ASSERT_FALSE(fs::exists(path + ".damaged2")) << round;
    }
    EXPECT_GT(interrupted, 0);
}

TEST_F(StoreTest, ALaunchFinishesTheReplacementOfADamagedSaveWhereverTheLastOneStopped) {
    constexpr int kKeys = 300;
    const std::string damagedSave = withZeroedPage(saveOf(kKeys), 8);
    const std::string writeAheadLog = "not a log that can be read back";
    folder.write("new/save.db", damagedSave);
    folder.write("new/save.db-wal", writeAheadLog);
    saved.open(path);
    const int salvaged = keptOf(kKeys);
    saved.close();
    const std::string salvage = files::readText(path).value();

    struct Stop {
        const char* where;
        std::vector<std::pair<std::string, std::string>> files;
    };
    const Stop stops[] = {
        {"writing the salvage",
         {{"", damagedSave},
          {"-wal", writeAheadLog},
          {".salvage-new", salvage.substr(0, salvage.size() / 2)},
          {".salvage-new-journal", "half a journal"}}},
        {"with the salvage written", {{"", damagedSave}, {"-wal", writeAheadLog}, {".salvage", salvage}}},
        {"moving the damaged save's log aside",
         {{"", damagedSave}, {".damaged-wal", writeAheadLog}, {".salvage", salvage}}},
        {"with the damaged save aside",
         {{".damaged", damagedSave}, {".damaged-wal", writeAheadLog}, {".salvage", salvage}}},
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.where);
        fs::remove_all(folder.path("new"));
        for (const auto& [suffix, bytes] : stop.files) folder.write("new/save.db" + suffix, bytes);
        const auto linesBefore = log.lines().size();

        saved.open(path);
        EXPECT_EQ(keptOf(kKeys), salvaged);
        saved.close();
        EXPECT_EQ(files::readText(path + ".damaged"), damagedSave);
        EXPECT_EQ(files::readText(path + ".damaged-wal"), writeAheadLog);
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(folder.path("new"))) {
            // SQLite may or may not have made one beside the damaged save, which is moved with it.
            if (!entry.path().string().ends_with("-shm")) left.push_back(entry.path().filename());
        }
        EXPECT_THAT(left,
                    testing::UnorderedElementsAre("save.db", "save.db.lock", "save.db.damaged", "save.db.damaged-wal"));
        ASSERT_EQ(log.lines().size(), linesBefore + 1);
        EXPECT_THAT(log.lines().back(),
                    testing::HasSubstr("kept as " + path + ".damaged and a new one begins with the " +
                                       std::to_string(salvaged) + " keys"));
    }
}

TEST_F(StoreTest, ASalvageLeftBesideASaveThatReadsWholeIsKeptAsideAndTheSavePlayedOn) {
    constexpr int kKeys = 300;
    saved.open(path);
    saved.save(kCheese, 111);
    saved.close();
    const std::string salvage = files::readText(path).value();
    fs::remove(path);
    // As a player leaves a save put back from a copy, over a damaged one whose salvage was written.
    saveOf(kKeys);
    folder.write("new/save.db.salvage", salvage);
    folder.write("new/save.db.salvage-new", salvage.substr(0, salvage.size() / 2));

    saved.open(path);
    EXPECT_EQ(keptOf(kKeys), kKeys);
    EXPECT_EQ(saved.get(kCheese), -1);
    saved.close();
    EXPECT_EQ(files::readText(path + ".damaged"), salvage);
    EXPECT_FALSE(fs::exists(path + ".salvage"));
    EXPECT_FALSE(fs::exists(path + ".salvage-new"));
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_THAT(log.lines()[0], testing::EndsWith("it is kept as " + path + ".damaged"));
}

TEST_F(StoreTest, AnUnwritableSaveIsReportedOnceAndPlayGoesOn) {
    saved.open(folder.write("a-file", "") + "/save.db");
    saved.save(kCheese, 1);
    saved.save(kCheese, 2);
    EXPECT_EQ(saved.get(kCheese), 2);
    EXPECT_EQ(log.count("cannot be saved"), 1);
}

// Enough keys, and long enough, that one flush spans many pages.
constexpr int kKeyCount = 200;
std::string bulkyValue(int generation) { return std::to_string(generation) + std::string(500, 'a' + generation % 26); }

/// Writes one generation after another, and sends the number of each that it has flushed.
[[noreturn]] void flushForEver(const std::string& path, int pipe) {
    Store writer;
    writer.open(path);
    for (int generation = writer.get(kCheese) + 1;; ++generation) {
        for (int key = 0; key < kKeyCount; ++key) writer.setText(std::to_string(key), bulkyValue(generation));
        writer.save(kCheese, generation);
        if (write(pipe, &generation, sizeof generation) < 0) _exit(1);
    }
}

/// Gives the last generation that the writer was known to have flushed.
int killWriterAfter(const std::string& path, std::chrono::microseconds delay) {
    std::array<int, 2> ends{};
    const pid_t writer = pipe(ends.data()) == 0 ? fork() : -1;
    if (writer < 0) throw std::runtime_error("cannot start the writer");
    if (writer == 0) flushForEver(path, ends[1]);
    close(ends[1]);
    int flushed = 0;
    EXPECT_GT(read(ends[0], &flushed, sizeof flushed), 0);
    std::this_thread::sleep_for(delay);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    while (read(ends[0], &flushed, sizeof flushed) > 0) continue;
    close(ends[0]);
    return flushed;
}

TEST_F(StoreTest, AKillDuringFlushesLeavesOneWholeFlush) {
    std::mt19937 chance(1);
    for (int round = 0; round < 40; ++round) {
        const int flushed = killWriterAfter(path, std::chrono::microseconds(chance() % 20000));
        saved.open(path, Store::Durability::ThrowAway);
        const int generation = saved.get(kCheese);
        ASSERT_THAT(generation, testing::AnyOf(flushed, flushed + 1));
        for (int key = 0; key < kKeyCount; ++key) ASSERT_EQ(saved.text(std::to_string(key)), bulkyValue(generation));
        saved.close();
    }
    EXPECT_THAT(log.lines(), testing::IsEmpty());
}

/// Whoever runs the tests may be root, to whom a file's permissions do not apply; a player is not.
constexpr uid_t kPlayer = 65534;

/// Goes on as that player.
void becomePlayer() {
    if (geteuid() != 0) return;
    if (setgroups(0, nullptr) != 0 || setresgid(kPlayer, kPlayer, kPlayer) != 0 ||
        setresuid(kPlayer, kPlayer, kPlayer) != 0) {
        _exit(2);
    }
}

/// Copies of the game, each a process of its own, that open the save all at once when started, and play on it until
/// they are let go.
class Copies {
public:
    /// Each does what `prepare` says first, if anything.
    Copies(const std::string& path, int count, const std::function<void()>& prepare = {}) {
        if (pipe(start_.data()) != 0 || pipe(openings_.data()) != 0 || pipe(end_.data()) != 0) {
            throw std::runtime_error("cannot start the copies");
        }
        for (int copy = 0; copy < count; ++copy) {
            const pid_t launched = fork();
            if (launched < 0) throw std::runtime_error("cannot start the copies");
            if (launched == 0) play(path, prepare);
            launched_.push_back(launched);
        }
        close(start_[0]);
        close(openings_[1]);
        close(end_[0]);
    }
    Copies(const Copies&) = delete;
    Copies& operator=(const Copies&) = delete;
    ~Copies() {
        close(start_[1]);
        close(end_[1]);
        close(openings_[0]);
        for (const pid_t launched : launched_) waitpid(launched, nullptr, 0);
    }

    /// How each opened the save.
    std::multiset<Store::Opening> start() {
        close(std::exchange(start_[1], -1));
        std::multiset<Store::Opening> openings;
        Store::Opening opening{};
        for (std::size_t copy = 0; copy < launched_.size(); ++copy) {
            if (read(openings_[0], &opening, sizeof opening) != sizeof opening) break;
            openings.insert(opening);
        }
        return openings;
    }

private:
    [[noreturn]] void play(const std::string& path, const std::function<void()>& prepare) const {
        close(start_[1]);
        close(openings_[0]);
        close(end_[1]);
        if (prepare) prepare();
        char nothing = 0;
        if (read(start_[0], &nothing, 1) != 0) _exit(1);
        Store store;
        const Store::Opening opening = store.open(path);
        if (write(openings_[1], &opening, sizeof opening) != sizeof opening) _exit(1);
        if (read(end_[0], &nothing, 1) != 0) _exit(1);
        _exit(0);
    }

    std::array<int, 2> start_{};
    std::array<int, 2> openings_{};
    std::array<int, 2> end_{};
    std::vector<pid_t> launched_;
};

struct LinkToTheSave {
    const char* name;
    /// Each link's name in the folder, and where it leads, in the order that they are made.
    std::vector<std::pair<std::string_view, std::string_view>> links;
    /// The save's path in the folder through them.
    std::string_view path;
    /// Whether the save is made before the game reaches it.
    bool saved = true;
};

const LinkToTheSave kLinksToTheSave[] = {
    {"a link to the save", {{"other/save.db", "../new/save.db"}}, "other/save.db"},
    {"a link to a link to the save",
     {{"other/save.db", "../new/save.db"}, {"third/save.db", "../other/save.db"}},
     "third/save.db"},
    {"a link to the save's folder", {{"other/linked", "../new"}}, "other/linked/save.db"},
    {"a link to a save not made yet", {{"other/save.db", "../new/save.db"}}, "other/save.db", false},
};

/// Makes the links in the folder and gives the save's path through them.
std::string madeLinks(const TempFolder& folder, const LinkToTheSave& link) {
    for (const auto& [name, target] : link.links) {
        const fs::path made = folder.path(name);
        fs::create_directories(made.parent_path());
        fs::create_symlink(target, made);
    }
    return folder.path(link.path);
}

// SQLite follows links to the save and names its log and journal from the file that they lead to, so the lock must be
// named from it too: a lock beside each path would let a copy on each play one save.
TEST_F(StoreTest, ACopyThatReachesTheSaveThroughALinkIsTurnedAwayWhileAnotherPlaysOnIt) {
    const auto outsideTheSavesFolder = [&] {
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
            if (!entry.path().string().starts_with(folder.path("new"))) names.insert(entry.path());
        }
        return names;
    };
    for (const LinkToTheSave& link : kLinksToTheSave) {
        SCOPED_TRACE(link.name);
        fs::remove_all(folder.path("new"));
        fs::remove_all(folder.path("other"));
        fs::remove_all(folder.path("third"));
        fs::create_directories(folder.path("new"));
        if (link.saved) saveOf(10);
        const std::string linked = madeLinks(folder, link);
        const auto besideTheLinks = outsideTheSavesFolder();

        Copies throughTheLink(linked, 1);
        EXPECT_THAT(throughTheLink.start(), testing::ElementsAre(Store::Opening::Ready));
        Copies onTheSave(path, 1);
        EXPECT_THAT(onTheSave.start(), testing::ElementsAre(Store::Opening::InUse));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
        EXPECT_EQ(outsideTheSavesFolder(), besideTheLinks);
    }
}

// A damaged save reached through a link is salvaged with its log, which lies beside the file that the link leads to,
// and is put in place there, where it is kept aside: the link stays, and leads to the new save.
TEST_F(StoreTest, ADamagedSaveReachedThroughALinkIsReplacedWhereItLies) {
    constexpr int kKeys = 300;
    saveOf(kKeys);
    // As a game killed in the middle of play leaves it: its last flush in the log.
    saved.open(path);
    saved.setText("logged", "from the log");
    saved.flush();
    const std::string damagedSave = withZeroedPage(files::readText(path).value(), 8);
    const std::string writeAheadLog = files::readText(path + "-wal").value();
    saved.close();
    folder.write("new/save.db", damagedSave);
    folder.write("new/save.db-wal", writeAheadLog);
    const std::string linked = madeLinks(folder, kLinksToTheSave[0]);

    saved.open(linked);
    EXPECT_EQ(saved.text("logged"), "from the log");
    EXPECT_GT(keptOf(kKeys), kKeys * 9 / 10);
    saved.close();
    EXPECT_TRUE(files::readText(path + ".damaged") == damagedSave);
    EXPECT_TRUE(files::readText(path + ".damaged-wal") == writeAheadLog);
    EXPECT_TRUE(fs::is_symlink(linked));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path("other")), fs::directory_iterator()), 1);
    saved.open(linked);
    EXPECT_EQ(saved.text("logged"), "from the log");
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_EQ(log.lines()[0].substr(0, log.lines()[0].find(" and a new one")),
              path + ": the save is damaged; it is kept as " + path + ".damaged");
}

// A link in place of the save that leads to a folder leads to no save, and nothing is made beside that folder, where
// the game keeps no files.
TEST_F(StoreTest, ALinkInPlaceOfTheSaveThatLeadsToAFolderMakesNothingBesideTheFolder) {
    fs::create_directories(folder.path("new"));
    fs::create_directories(folder.path("other"));
    fs::create_symlink("../new", folder.path("other/save.db"));
    saved.open(folder.path("other/save.db"));
    saved.close();
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path())) names.insert(entry.path().filename());
    EXPECT_THAT(names, testing::ElementsAre("new", "other"));
    EXPECT_TRUE(fs::is_empty(folder.path("new")));
    EXPECT_TRUE(fs::is_symlink(folder.path("other/save.db")));
}

class SharedFolderTest : public StoreTest {
protected:
    /// A folder that every player may write.
    SharedFolderTest() {
        fs::create_directories(fs::path(path).parent_path());
        fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                           fs::perms::others_read | fs::perms::others_exec);
        fs::permissions(fs::path(path).parent_path(), fs::perms::all);
    }

    const std::string lock = path + ".lock";
};

struct UselessLock {
    const char* name;
    /// Puts it in place of the lock file.
    std::function<void(const fs::path&)> make;
};

const UselessLock kUselessLocks[] = {
    {"a file that the player cannot open",
     [](const fs::path& lock) {
         std::ofstream{lock};
         fs::permissions(lock, fs::perms::none);
     }},
    {"a link to itself", [](const fs::path& lock) { fs::create_symlink(lock.filename(), lock); }},
    {"a folder that the player cannot open",
     [](const fs::path& lock) {
         fs::create_directory(lock);
         fs::permissions(lock, fs::perms::none);
     }},
};

TEST_F(SharedFolderTest, OfCopiesStartedTogetherOnTheirOwnUselessLockFileOnePlaysAndTheOthersAreTurnedAway) {
    constexpr int kCopies = 8;
    for (const UselessLock& useless : kUselessLocks) {
        SCOPED_TRACE(useless.name);
        for (int round = 0; round < 40; ++round) {
            fs::remove_all(lock);
            useless.make(lock);
            if (geteuid() == 0) {
                ASSERT_EQ(lchown(lock.c_str(), kPlayer, kPlayer), 0);
            }
            Copies copies(path, kCopies, becomePlayer);
            const auto openings = copies.start();
            ASSERT_EQ(openings.count(Store::Opening::Ready), 1) << round;
            ASSERT_EQ(openings.count(Store::Opening::InUse), kCopies - 1) << round;
        }
    }
}

// One player may not open what another saves with a umask of 077, their lock file included, which is theirs to judge.
TEST_F(SharedFolderTest, ALaunchTurnedAwayFromAnotherPlayersSaveLeavesTheirLockFileToThem) {
    if (geteuid() != 0) GTEST_SKIP() << "two players are needed";
    Copies first(path, 1, [] { umask(077); });
    ASSERT_THAT(first.start(), testing::ElementsAre(Store::Opening::Ready));
    struct stat before {};
    ASSERT_EQ(lstat(lock.c_str(), &before), 0);

    Copies other(path, 1, becomePlayer);
    EXPECT_THAT(other.start(), testing::ElementsAre(Store::Opening::Unlockable));
    struct stat after {};
    ASSERT_EQ(lstat(lock.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);

    Copies second(path, 1);
    EXPECT_THAT(second.start(), testing::ElementsAre(Store::Opening::InUse));
}

// A new save made by one player in another's place would be theirs to write no longer, and where the folder lets any
// player make files but move only their own, a salvage begun beside it would be left for its owner to finish, which
// they could not either: each of their games would then be played in memory and lost.
TEST_F(SharedFolderTest, ADamagedSaveOfAnotherPlayersIsPlayedOnInMemoryAndLeftToThem) {
    if (geteuid() != 0) GTEST_SKIP() << "two players are needed";
    const std::string damagedSave = withZeroedPage(saveOf(300), 8);
    for (const fs::perms sticky : {fs::perms::none, fs::perms::sticky_bit}) {
        SCOPED_TRACE(sticky == fs::perms::none ? "any player may move any file" : "each player moves only their own");
        for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) fs::remove(entry.path());
        fs::permissions(fs::path(path).parent_path(), fs::perms::all | sticky);
        folder.write("new/save.db", damagedSave);
        folder.write("new/save.db.lock", "");
        const auto namesInFolder = [&] {
            std::set<std::string> names;
            for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
                names.insert(entry.path().filename());
            }
            return names;
        };
        const auto before = namesInFolder();
        Copies other(path, 1, becomePlayer);
        EXPECT_THAT(other.start(), testing::ElementsAre(Store::Opening::Ready));
        EXPECT_EQ(namesInFolder(), before);
        EXPECT_TRUE(files::readText(path) == damagedSave);
        struct stat save {};
        ASSERT_EQ(stat(path.c_str(), &save), 0);
        EXPECT_EQ(save.st_uid, 0);
    }
}

}  // namespace
}  // namespace mippo
