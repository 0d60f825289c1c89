#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "support/Fixtures.h"

namespace mippo {
namespace {

const StoreKey<int> kCheese{"cheese", -1};

class StoreTest : public testing::Test {
protected:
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
    saved.open(path);
    saved.save(StoreKey<std::string>{"bulk"}, std::string(50000, 'x'));
    saved.close();
    const std::string garbage(5000, '?');
    const std::string cutShort = files::readText(path)->substr(0, 20000);

    for (const std::string& damaged : {garbage, cutShort}) {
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
    EXPECT_EQ(log.count("damaged"), 2);
}

TEST_F(StoreTest, TheNewSaveKeepsAllThatADamagedOneStillHolds) {
    constexpr int kKeys = 300;
    const auto nameOf = [](int key) { return "key" + std::to_string(key); };
    const auto valueOf = [](int key) { return std::to_string(key) + std::string(200, 'm'); };
    saved.open(path);
    for (int key = 0; key < kKeys; ++key) saved.setText(nameOf(key), valueOf(key));
    saved.close();
    std::string zeroedPage = files::readText(path).value();
    const int pageSize = static_cast<unsigned char>(zeroedPage[16]) << 8 | static_cast<unsigned char>(zeroedPage[17]);
    // Among the table's leaves, with rows on either side of it.
    zeroedPage.replace(7 * pageSize, pageSize, pageSize, '\0');
    folder.write("new/save.db", zeroedPage);
    // What a game killed in the middle of play leaves beside it, kept as it was found.
    const std::string writeAheadLog = "not a log that can be read back";
    folder.write("new/save.db-wal", writeAheadLog);

    saved.open(path);
    saved.close();
    saved.open(path);
    int kept = 0;
    for (int key = 0; key < kKeys; ++key) {
        const auto text = saved.text(nameOf(key));
        if (text) {
            EXPECT_EQ(*text, valueOf(key));
        }
        kept += text.has_value();
    }
    EXPECT_GT(kept, kKeys * 9 / 10);
    EXPECT_LT(kept, kKeys);
    EXPECT_EQ(files::readText(path + ".damaged"), zeroedPage);
    EXPECT_EQ(files::readText(path + ".damaged-wal"), writeAheadLog);
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_THAT(log.lines()[0], testing::HasSubstr(path + ": the save is damaged; it is kept as " + path +
                                                   ".damaged and a new one begins with the " + std::to_string(kept) +
                                                   " keys that could still be read: key0, key1, key10,"));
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

}  // namespace
}  // namespace mippo
