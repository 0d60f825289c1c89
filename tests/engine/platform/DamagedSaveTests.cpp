#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include <sqlite3.h>

#include "engine/io/Files.h"
#include "engine/io/SaveCells.h"
#include "engine/io/Store.h"
#include "support/Damage.h"
#include "support/Fixtures.h"

namespace mippo {
namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 200;
const StoreKey<int> kCheese{"cheese", -1};
// Erased in the first flush that the write-ahead log holds.
const std::string kErased = "key7";

std::string nameOf(int key) { return "key" + std::to_string(key); }
std::string valueOf(int key, int generation) {
    const std::string value = std::to_string(key) + "-" + std::to_string(generation);
    return value + std::string(20 - value.size(), 'm');
}

std::uint32_t bigEndian(const std::string& bytes, std::size_t at, int length) {
    std::uint32_t number = 0;
    for (int byte = 0; byte < length; ++byte) number = number << 8 | static_cast<unsigned char>(bytes[at + byte]);
    return number;
}

int pageSizeOf(const std::string& save) { return static_cast<int>(bigEndian(save, 16, 2)); }

void putBigEndian(std::string& bytes, std::size_t at, std::uint32_t number, int length) {
    for (int byte = length - 1; byte >= 0; --byte, number >>= 8) bytes[at + byte] = static_cast<char>(number);
}

std::string withZeroed(std::string bytes, std::size_t at, std::size_t length) {
    return bytes.replace(at, length, length, '\0');
}

/// Where cell `cell` of the page begins in the save.
std::size_t cellOf(const std::string& save, int page, int cell) {
    const std::size_t start = std::size_t(page - 1) * pageSizeOf(save);
    return start + bigEndian(save, start + 8 + 2 * cell, 2);
}

/// The key of a cell of a table leaf, as the game writes it: short enough for one-byte lengths.
std::string keyOf(const std::string& save, int page, int cell) {
    std::size_t at = cellOf(save, page, cell) + 1;
    while (save[at] & 0x80) ++at;
    ++at;
    return save.substr(at + save[at], (save[at + 1] - 13) / 2);
}

/// Whether the log was begun anew over the frames of an earlier run of it, which bear other salts.
bool beganAnew(const std::string& save, const std::string& log) {
    constexpr std::size_t kFirstFrame = 32;
    const std::size_t frameSize = 24 + pageSizeOf(save);
    return log.size() >= kFirstFrame + 2 * frameSize &&
           log.compare(kFirstFrame + 8, 8, log, log.size() - frameSize + 8, 8) != 0;
}

/// Where the bytes hold the name of a row with that value, in the table's cell for it.
std::size_t rowNamed(const std::string& bytes, const std::string& key, const std::string& value) {
    return bytes.rfind(key + value);
}

/// Where the index of the table's keys holds the key's name: the head of its record types the next column, the
/// row's number, as an integer.
std::size_t indexEntryOf(const std::string& bytes, const std::string& key) {
    std::size_t at = bytes.find(key);
    while (at != std::string::npos && (at == 0 || bytes[at - 1] < 1 || bytes[at - 1] > 6)) at = bytes.find(key, at + 1);
    return at;
}

/// The log with the running sums of its frames worked out again from its header's, as SQLite works them out, as if
/// its damage had come before they were, or so that frames changed on purpose read as whole.
std::string resummed(std::string log, std::size_t pageSize) {
    const bool bigEndianWords = bigEndian(log, 0, 4) & 1;
    const auto word = [&](std::size_t at) {
        const std::uint32_t number = bigEndian(log, at, 4);
        return bigEndianWords ? number : __builtin_bswap32(number);
    };
    std::uint32_t sums[] = {bigEndian(log, 24, 4), bigEndian(log, 28, 4)};
    const auto sum = [&](std::size_t from, std::size_t length) {
        for (std::size_t at = from; at < from + length; at += 8) {
            sums[0] += word(at) + sums[1];
            sums[1] += word(at + 4) + sums[0];
        }
    };
    for (std::size_t frame = 32; frame + 24 + pageSize <= log.size(); frame += 24 + pageSize) {
        sum(frame, 8);
        sum(frame + 24, pageSize);
        putBigEndian(log, frame + 16, sums[0], 4);
        putBigEndian(log, frame + 20, sums[1], 4);
    }
    return log;
}

/// A save as the game leaves it when killed in play: the table's pages in the file, and the last few flushes in its
/// write-ahead log. Each flush gives the cheese one more and a few keys a new value, and the first erases a key.
class DamagedSaveTest : public testing::Test {
protected:
    using Values = std::map<std::string, std::string>;

    /// With `checkpointedAfter`, the flushes up to that one are written into the file after it, and the log begins
    /// anew at the next, over their frames.
    void makeSave(int flushesInLog, int checkpointedAfter = 0) {
        fs::remove_all(folder.path("new"));
        saved.open(path);
        Values first{{kCheese.name, "0"}};
        for (int key = 0; key < kKeys; ++key) first[nameOf(key)] = valueOf(key, 0);
        for (const auto& [key, value] : first) saved.setText(key, value);
        saved.close();
        newestAfter = {first};
        held.clear();
        for (const auto& [key, value] : first) held[key].insert(value);
        for (int flush = 1; flush <= flushesInLog; ++flush) {
            Values values = newestAfter.back();
            for (const auto& [key, value] : changesOf(flush)) {
                if (value) {
                    held[key].insert(values[key] = *value);
                } else {
                    values.erase(key);
                }
            }
            newestAfter.push_back(values);
        }
        const pid_t game = fork();
        if (game == 0) {
            Store playing;
            playing.open(path);
            for (int flush = 1; flush <= flushesInLog; ++flush) {
                for (const auto& [key, value] : changesOf(flush)) {
                    value ? playing.setText(key, *value) : playing.erase(key);
                }
                playing.flush();
                if (flush == checkpointedAfter) {
                    sqlite3* checkpointer = nullptr;
                    sqlite3_open(path.c_str(), &checkpointer);
                    if (sqlite3_exec(checkpointer, "PRAGMA wal_checkpoint", nullptr, nullptr, nullptr) != SQLITE_OK) {
                        _exit(1);
                    }
                }
            }
            // Killed: the log is left as it is.
            _exit(0);
        }
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_EQ(status, 0);
        save = files::readText(path).value();
        log = files::readText(path + "-wal").value_or("");
        ASSERT_EQ(pageSizeOf(save), 4096);
        ASSERT_EQ(log.empty(), flushesInLog == 0);
    }

    static std::map<std::string, std::optional<std::string>> changesOf(int flush) {
        std::map<std::string, std::optional<std::string>> changes{{kCheese.name, std::to_string(flush)}};
        for (const int key : {flush * 45, flush * 45 + 100, flush * 45 + 101})
            changes[nameOf(key)] = valueOf(key, flush);
        if (flush == 1) changes[kErased] = std::nullopt;
        return changes;
    }

    /// Plays on the save and is killed: what it flushed is left in the log.
    void playedAndKilled(const std::function<void(Store&)>& play) {
        const pid_t game = fork();
        if (game == 0) {
            Store playing;
            playing.open(path);
            play(playing);
            _exit(0);
        }
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_EQ(status, 0);
    }

    void put(const std::string& damagedSave, const std::string& damagedLog) {
        fs::remove_all(folder.path("new"));
        folder.write("new/save.db", damagedSave);
        if (!damagedLog.empty()) folder.write("new/save.db-wal", damagedLog);
    }

    TempFolder folder;
    const std::string path = folder.path("new/save.db");
    LogCapture logged;
    Store saved;
    std::string save;
    std::string log;
    /// What the save holds after each flush, and every value that each key has held.
    std::vector<Values> newestAfter;
    std::map<std::string, std::set<std::string>> held;
};

TEST_F(DamagedSaveTest, EveryRowWhoseCellIsWholeComesBackWithItsNewestValue) {
    constexpr int kRoot = 2;
    constexpr int kFirstLeaf = 4;
    constexpr std::size_t kFrame = 24;
    struct Case {
        std::string damage;
        int flushesInLog;
        /// Damages the save and its log, and gives the keys whose own cells it damaged.
        std::function<std::set<std::string>(std::string& save, std::string& log)> wound;
        /// How many of the log's flushes are whole.
        int flushesKept = -1;
        /// As for `makeSave`.
        int checkpointedAfter = 0;
    };
    constexpr std::size_t kLogHeader = 32;
    const auto zeroPage = [](std::string& save, int page) {
        const int pageSize = pageSizeOf(save);
        save = withZeroed(save, std::size_t(page - 1) * pageSize, pageSize);
    };
    // Sets a byte of the file's header.
    const auto setsByte = [](std::size_t at, char value) {
        return [=](std::string& save, std::string&) {
            save[at] = value;
            return std::set<std::string>{};
        };
    };
    // Flips a bit of the log's header, which SQLite then takes for that of an empty log.
    const auto flipsInLogHeader = [](std::size_t at, char bit) {
        return [=](std::string&, std::string& log) {
            log[at] ^= bit;
            return std::set<std::string>{};
        };
    };
    const auto writtenAgain = [](const std::string& log, std::size_t frame, std::size_t frameSize) {
        bool again = false;
        for (std::size_t later = frame + frameSize; later < log.size(); later += frameSize) {
            again |= log.compare(later, 4, log, frame, 4) == 0;
        }
        return again;
    };
    // The first frame of a leaf, which later flushes wrote again. SQLite reads no frame from there on.
    const auto damageFirstLeafFrame = [&](const std::string& save, std::string& log) {
        const std::size_t frameSize = kFrame + pageSizeOf(save);
        std::size_t frame = kLogHeader;
        while (log[frame + kFrame] != 0x0D) frame += frameSize;
        EXPECT_TRUE(writtenAgain(log, frame, frameSize));
        log[frame + kFrame + 1000] ^= 0x20;
    };
    // One key's name in its cell turned into another key's, whose own cell is left whole.
    const auto renames = [](std::string& bytes, const std::string& key, const std::string& value,
                            const std::string& into) {
        const std::size_t at = rowNamed(bytes, key, value);
        EXPECT_NE(at, std::string::npos) << key;
        bytes.replace(at, into.size(), into);
        return std::set<std::string>{key};
    };
    std::vector<Case> cases = {
        {"the root zeroed, the leaves' newest copies in the log", 1,
         [&](std::string& save, std::string&) {
             zeroPage(save, kRoot);
             return std::set<std::string>{};
         }},
        {"the root zeroed, four flushes in the log", 4,
         [&](std::string& save, std::string&) {
             zeroPage(save, kRoot);
             return std::set<std::string>{};
         }},
        {"the root zeroed, the log cut inside its last flush", 4,
         [&](std::string& save, std::string& log) {
             zeroPage(save, kRoot);
             log.resize(log.size() - kFrame - pageSizeOf(save));
             return std::set<std::string>{};
         },
         3},
        {"a leaf zeroed, and a leaf of the log's first flush damaged", 4,
         [&](std::string& save, std::string& log) {
             zeroPage(save, kFirstLeaf);
             damageFirstLeafFrame(save, log);
             return std::set<std::string>{};
         }},
        // SQLite reads the file alone then, and takes it for whole.
        {"a leaf of the log's first flush damaged, the file whole", 4,
         [&](std::string& save, std::string& log) {
             damageFirstLeafFrame(save, log);
             return std::set<std::string>{};
         }},
        {"the sums of the log's header zeroed", 4,
         [&](std::string& save, std::string& log) {
             EXPECT_TRUE(writtenAgain(log, kLogHeader, kFrame + pageSizeOf(save)));
             log = withZeroed(log, 24, 8);
             return std::set<std::string>{};
         }},
        {"the log's magic damaged", 4, flipsInLogHeader(1, 0x08)},
        {"the byte order that the log's magic names flipped", 4, flipsInLogHeader(3, 0x01)},
        {"the log's page size damaged", 4, flipsInLogHeader(10, 0x10)},
        {"the log's first salt damaged", 4, flipsInLogHeader(17, 0x02)},
        {"the log's second salt damaged", 4, flipsInLogHeader(22, 0x40)},
        // The frames of the flushes before the checkpoint, beyond the log's own, bear older salts and hold older
        // values.
        {"the log's first salt damaged, the log begun anew over older frames", 4,
         [&](std::string& save, std::string& log) {
             EXPECT_TRUE(beganAnew(save, log));
             log[16] ^= 0x04;
             return std::set<std::string>{};
         },
         -1, 3},
        {"page 1's first 16 bytes zeroed", 0,
         [](std::string& save, std::string&) {
             save = withZeroed(save, 0, 16);
             return std::set<std::string>{};
         }},
        {"page 1's last 512 bytes zeroed", 0,
         [](std::string& save, std::string&) {
             save = withZeroed(save, pageSizeOf(save) - 512, 512);
             return std::set<std::string>{};
         }},
        {"the page size doubled", 0, setsByte(16, 0x20)},
        {"the page size no power of two", 0, setsByte(17, 0x34)},
        {"page 1's count of bytes kept at the end of each page set", 0, setsByte(20, 0x40)},
        {"the type of our table's row in the schema damaged", 0,
         [](std::string& save, std::string&) {
             save[save.find("tablekvkv")] ^= 1;
             return std::set<std::string>{};
         }},
        {"the name of our table in the schema damaged", 0,
         [](std::string& save, std::string&) {
             save[save.find("tablekvkv") + 6] ^= 1;
             return std::set<std::string>{};
         }},
        {"two damaged cells on one leaf", 0,
         [&](std::string& save, std::string&) {
             std::set<std::string> damaged;
             for (const int cell : {10, 100}) {
                 damaged.insert(keyOf(save, kFirstLeaf, cell));
                 save[cellOf(save, kFirstLeaf, cell)] = 0x7f;
             }
             return damaged;
         }},
        {"a key's name in the file turned into another key's", 0,
         [&](std::string& save, std::string&) { return renames(save, "key182", valueOf(182, 0), "key180"); }},
        {"a key's name in the log turned into another key's before the log's sums were worked out", 4,
         [&](std::string& save, std::string& log) {
             const auto damaged = renames(log, "key146", valueOf(146, 1), "key145");
             log = resummed(log, pageSizeOf(save));
             return damaged;
         }},
        // Its index then cannot tell which of the two rows is the key's.
        {"a key's name turned into another key's, whose entry in the table's index is damaged", 0,
         [&](std::string& save, std::string&) {
             auto damaged = renames(save, "key182", valueOf(182, 0), "key180");
             const std::size_t entry = indexEntryOf(save, "key180");
             EXPECT_NE(entry, std::string::npos);
             save[entry] ^= 0x20;
             damaged.insert("key180");
             return damaged;
         }},
        // Its entry in the index then names the renamed row, but so does the entry of the key that the row is.
        {"a key's name turned into another key's, whose entry in the table's index is damaged to name that row", 0,
         [&](std::string& save, std::string&) {
             auto damaged = renames(save, "key182", valueOf(182, 0), "key180");
             const std::size_t entry = indexEntryOf(save, "key180");
             const std::size_t renamedEntry = indexEntryOf(save, "key182");
             // The head of each entry types the number of its row, in as many bytes as its type says.
             EXPECT_EQ(save[entry - 1], save[renamedEntry - 1]);
             const int rowidBytes = save[entry - 1];
             EXPECT_LE(rowidBytes, 4);
             save.replace(entry + 6, rowidBytes, save, renamedEntry + 6, rowidBytes);
             damaged.insert("key180");
             return damaged;
         }},
    };
    // The fullest leaf, which holds the cheese and 124 other keys.
    const std::size_t fullest = std::size_t(kFirstLeaf - 1) * 4096;
    const auto setTwoBytes = [](std::string& save, std::size_t at, std::size_t value) {
        save[at] = static_cast<char>(value >> 8);
        save[at + 1] = static_cast<char>(value);
    };
    const auto raiseCount = [=](std::string& save, int bit) {
        setTwoBytes(save, fullest + 3, bigEndian(save, fullest + 3, 2) | 1 << bit);
    };
    for (int bit = 0; bit < 8; ++bit) {
        const int kind = 0x0D ^ (1 << bit);
        cases.push_back({"the fullest leaf's kind turned into " + std::to_string(kind), 0,
                         setsByte(fullest, static_cast<char>(kind))});
    }
    for (int bit = 7; bit < 16; ++bit) {
        cases.push_back({"the fullest leaf's count of cells with bit " + std::to_string(bit) + " raised", 0,
                         [=](std::string& save, std::string&) {
                             raiseCount(save, bit);
                             return std::set<std::string>{};
                         }});
    }
    // Which reads as a count that runs past its cells, and costs only that cell's row.
    cases.push_back(
        {"a pointer of the fullest leaf turned to point into the pointers", 0, [=](std::string& save, std::string&) {
             const std::set<std::string> damaged{keyOf(save, kFirstLeaf, 10)};
             setTwoBytes(save, fullest + 8 + 2 * 10, 8 + 2 * 20);
             return damaged;
         }});
    cases.push_back({"the fullest leaf's last row erased with its bytes left, and its count raised", 0,
                     [=](std::string& save, std::string&) {
                         // An SQLite that does not zero what it frees leaves the leaf's last row so when it is also
                         // the first on the page: its cell between the pointers and the cells, and its pointer after
                         // the last one.
                         const int last = static_cast<int>(bigEndian(save, fullest + 3, 2)) - 1;
                         const std::size_t cell = cellOf(save, kFirstLeaf, last);
                         EXPECT_EQ(cell, fullest + bigEndian(save, fullest + 5, 2));
                         std::size_t record = cell + 1;
                         while (save[record] & 0x80) ++record;
                         const std::size_t cellEnd = record + 1 + static_cast<unsigned char>(save[cell]);
                         const std::string key = keyOf(save, kFirstLeaf, last);
                         setTwoBytes(save, fullest + 3, last);
                         setTwoBytes(save, fullest + 5, cellEnd - fullest);
                         // A value that the key never held, which shows if the row comes back.
                         save[cellEnd - 1] = 'n';
                         raiseCount(save, 8);
                         return std::set<std::string>{key};
                     }});
    for (const Case& damage : cases) {
        SCOPED_TRACE(damage.damage);
        makeSave(damage.flushesInLog, damage.checkpointedAfter);
        std::string damagedSave = save;
        std::string damagedLog = log;
        const std::set<std::string> damagedCells = damage.wound(damagedSave, damagedLog);
        put(damagedSave, damagedLog);
        const int reports = logged.count("the save is damaged");

        saved.open(path);
        const Values& newest = newestAfter[damage.flushesKept < 0 ? damage.flushesInLog : damage.flushesKept];
        int kept = 0;
        for (const auto& [key, value] : newest) {
            const auto text = saved.text(key);
            if (!damagedCells.contains(key) || text) {
                EXPECT_EQ(text, value) << key;
            }
            kept += text == value;
        }
        EXPECT_GE(kept, newest.size() - damagedCells.size());
        if (!newest.contains(kErased)) {
            EXPECT_EQ(saved.text(kErased), std::nullopt);
        }
        saved.close();
        EXPECT_EQ(files::readText(path + ".damaged"), damagedSave);
        EXPECT_EQ(logged.count("the save is damaged"), reports + 1);
    }
}

TEST_F(DamagedSaveTest, ALogThatSQLiteReadsWholeIsNoDamage) {
    const struct {
        const char* log;
        int flushes;
        int checkpointedAfter;
    } cases[] = {
        {"empty", 0, 0},
        {"four flushes", 4, 0},
        {"four flushes, begun anew over older frames after the third", 4, 3},
    };
    for (const auto& whole : cases) {
        SCOPED_TRACE(whole.log);
        makeSave(whole.flushes, whole.checkpointedAfter);
        EXPECT_EQ(beganAnew(save, log), whole.checkpointedAfter != 0);
        put(save, "");
        folder.write("new/save.db-wal", log);

        saved.open(path);
        for (const auto& [key, value] : newestAfter.back()) EXPECT_EQ(saved.text(key), value) << key;
        if (!newestAfter.back().contains(kErased)) {
            EXPECT_EQ(saved.text(kErased), std::nullopt);
        }
        saved.close();
        EXPECT_FALSE(fs::exists(path + ".damaged"));
    }
    EXPECT_EQ(logged.count("damaged"), 0);
}

TEST_F(DamagedSaveTest, ALogHeaderWhoseSumsAreDamagedCostsNoneOfTheFirstFrame) {
    // A table small enough for one leaf, which the log's one flush writes in its first frame and in no other.
    saved.open(path);
    for (int key = 0; key < 20; ++key) saved.setText(nameOf(key), valueOf(key, 0));
    saved.close();
    playedAndKilled([](Store& playing) {
        playing.setText(nameOf(3), valueOf(3, 1));
        playing.erase(nameOf(5));
        playing.flush();
    });
    const std::string save = files::readText(path).value();
    const std::string log = files::readText(path + "-wal").value();
    constexpr std::size_t kFirstFrame = 32;
    const std::size_t frameSize = 24 + pageSizeOf(save);
    ASSERT_EQ(log[kFirstFrame + 24], 0x0D);
    for (std::size_t frame = kFirstFrame + frameSize; frame < log.size(); frame += frameSize) {
        ASSERT_NE(bigEndian(log, frame, 4), bigEndian(log, kFirstFrame, 4));
    }
    for (std::size_t at = 24; at < 32; ++at) {
        SCOPED_TRACE(at);
        std::string damagedLog = log;
        damagedLog[at] ^= static_cast<char>(1 << at % 8);
        put(save, damagedLog);
        const int reports = logged.count("the save is damaged");

        saved.open(path);
        for (int key = 0; key < 20; ++key) {
            EXPECT_EQ(saved.text(nameOf(key)), key == 5 ? std::nullopt : std::optional(valueOf(key, key == 3)));
        }
        saved.close();
        EXPECT_TRUE(fs::exists(path + ".damaged"));
        EXPECT_EQ(logged.count("the save is damaged"), reports + 1);
    }
}

TEST_F(DamagedSaveTest, RowsOnPagesThatTheLogTookOffTheFreeListComeBackWhenTheListsNewCopyIsDamaged) {
    // Keys erased before the save was last closed leave free pages in it.
    saved.open(path);
    for (int key = 0; key < 2000; ++key) saved.setText(nameOf(key), valueOf(key, 0));
    saved.flush();
    for (int key = 500; key < 1500; ++key) saved.erase(nameOf(key));
    saved.close();
    const std::uint32_t trunk = bigEndian(files::readText(path).value(), 32, 4);
    ASSERT_GT(trunk, 1u);
    // Killed in play: the first flush puts new keys on pages taken off the free list, and two more follow it.
    playedAndKilled([](Store& playing) {
        for (int key = 2000; key < 2300; ++key) playing.setText(nameOf(key), valueOf(key, 1));
        for (int flush = 1; flush <= 3; ++flush) {
            playing.set(kCheese, flush);
            playing.flush();
        }
    });
    const std::string save = files::readText(path).value();
    std::string log = files::readText(path + "-wal").value();
    const std::size_t frameSize = 24 + pageSizeOf(save);
    // The list's page, as the first flush left it, which no later flush writes again.
    std::size_t frame = 32;
    while (frame + frameSize <= log.size() && bigEndian(log, frame, 4) != trunk) frame += frameSize;
    ASSERT_LT(frame + frameSize, log.size());
    log[frame + 24 + 1000] ^= 0x20;
    // The table's root zeroed in the file, where the log holds newer copies of it, so that the save reads as damaged.
    put(withZeroed(save, pageSizeOf(save), pageSizeOf(save)), log);

    saved.open(path);
    std::vector<std::string> lost;
    for (int key = 0; key < 2300; ++key) {
        if ((key < 500 || key >= 1500) && saved.text(nameOf(key)) != valueOf(key, key < 2000 ? 0 : 1)) {
            lost.push_back(nameOf(key));
        }
    }
    EXPECT_EQ(lost, std::vector<std::string>{});
    EXPECT_EQ(saved.get(kCheese), 3);
    EXPECT_EQ(saved.text(nameOf(1000)), std::nullopt);
    EXPECT_EQ(logged.count("the save is damaged"), 1);
}

TEST_F(DamagedSaveTest, ADamagedFreeStretchBetweenCellsCostsNoWholeRow) {
    // Each new value leaves the space of the old one free on its leaf.
    saved.open(path);
    Values newest;
    for (int key = 0; key < kKeys; ++key) saved.setText(nameOf(key), newest[nameOf(key)] = valueOf(key, 0));
    saved.flush();
    for (int key = 0; key < kKeys; key += 10) saved.setText(nameOf(key), newest[nameOf(key)] = valueOf(key, 1));
    saved.close();
    const std::string save = files::readText(path).value();
    const int pageSize = pageSizeOf(save);
    int page = 2;
    while (save[std::size_t(page - 1) * pageSize] != 0x0D ||
           bigEndian(save, std::size_t(page - 1) * pageSize + 1, 2) == 0) {
        ASSERT_LT(std::size_t(page) * pageSize, save.size());
        ++page;
    }
    const std::size_t start = std::size_t(page - 1) * pageSize;
    const std::size_t stretch = bigEndian(save, start + 1, 2);
    const std::size_t nextStretch = bigEndian(save, start + stretch, 2);
    std::vector<std::size_t> cellsAfter;
    for (int cell = 0; cell < static_cast<int>(bigEndian(save, start + 3, 2)); ++cell) {
        if (cellOf(save, page, cell) > start + stretch) cellsAfter.push_back(cellOf(save, page, cell) - start);
    }
    std::ranges::sort(cellsAfter);
    ASSERT_GE(cellsAfter.size(), 4u);
    ASSERT_GT(nextStretch, cellsAfter[3] + 3);
    // The stretch's length grown over the cells after it.
    const struct {
        const char* damage;
        std::size_t end;
    } cases[] = {
        {"to end inside a cell", cellsAfter[3] + 3},
        {"to end where the next free stretch ends", nextStretch + bigEndian(save, start + nextStretch + 2, 2)},
    };
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.damage);
        std::string damaged = save;
        damaged[start + stretch + 2] = static_cast<char>((damage.end - stretch) >> 8);
        damaged[start + stretch + 3] = static_cast<char>(damage.end - stretch);
        put(damaged, "");
        const int reports = logged.count("the save is damaged");
        saved.open(path);
        EXPECT_EQ(logged.count("the save is damaged"), reports + 1);
        for (const auto& [key, value] : newest) EXPECT_EQ(saved.text(key), value) << key;
        saved.close();
    }
}

TEST_F(DamagedSaveTest, ALongValueComesBackOnlyWithAllOfItsOverflowPages) {
    std::string longValue;
    for (int digit = 0; longValue.size() < 10000; ++digit) longValue += std::to_string(digit);
    saved.open(path);
    saved.setText("long", longValue);
    saved.set(kCheese, 12);
    saved.close();
    const std::string whole = files::readText(path).value();
    const int pageSize = pageSizeOf(whole);
    // The table's one leaf, its index, then the pages that the long value runs on in.
    ASSERT_EQ(whole.size() / pageSize, 5);
    const struct {
        const char* damage;
        std::string save;
        std::optional<std::string> comesBack;
    } cases[] = {
        {"the schema's row zeroed", withZeroed(whole, pageSize - 512, 512), longValue},
        {"an overflow page zeroed", withZeroed(withZeroed(whole, pageSize - 512, 512), 3 * pageSize, pageSize),
         std::nullopt},
    };
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.damage);
        put(damage.save, "");
        saved.open(path);
        EXPECT_EQ(saved.text("long"), damage.comesBack);
        EXPECT_EQ(saved.get(kCheese), 12);
        saved.close();
    }
}

TEST_F(DamagedSaveTest, RowsOfAnotherProgramsTableAreNotTaken) {
    makeSave(0);
    sqlite3* other = nullptr;
    sqlite3_open(path.c_str(), &other);
    ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE notes(name TEXT, text); INSERT INTO notes VALUES('intruder', 'x')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    const std::string withNotes = files::readText(path).value();
    const int pageSize = pageSizeOf(withNotes);
    // The root of our table, which leads to its leaves.
    put(withZeroed(withNotes, pageSize, pageSize), "");

    saved.open(path);
    EXPECT_EQ(saved.text("intruder"), std::nullopt);
    for (const auto& [key, value] : newestAfter[0]) EXPECT_EQ(saved.text(key), value) << key;
}

/// Salvages in a process of its own, which may take no more than a few hundred megabytes beyond what this one has, nor
/// more than half a minute of the processor: whether it ended there with the rows given, and if not, how it ended.
std::string salvageInBounds(const std::string& save, const std::string& log,
                            const std::map<std::string, std::string>& rows) {
    const pid_t salvage = fork();
    if (salvage == 0) {
        const rlimit seconds{30, 40};
        setrlimit(RLIMIT_CPU, &seconds);
#ifndef __SANITIZE_ADDRESS__
        // The sanitizers reserve far more address space than they use, so there only the time is bounded.
        rlim_t used = 0;
        std::ifstream("/proc/self/statm") >> used;
        used *= sysconf(_SC_PAGESIZE);
        const rlimit memory{used + (300 << 20), used + (300 << 20)};
        setrlimit(RLIMIT_AS, &memory);
#endif
        try {
            const WholeRows salvaged = readWholeRows(save, log);
            _exit(std::ranges::equal(salvaged.values, rows) && salvaged.uncertain == 0 ? 0 : 1);
        } catch (const std::bad_alloc&) {
            _exit(2);
        }
    }
    int status = 0;
    waitpid(salvage, &status, 0);
    if (WIFSIGNALED(status)) return std::string("killed by ") + strsignal(WTERMSIG(status));
    return std::array{"", "other rows", "out of memory"}.at(WEXITSTATUS(status));
}

TEST_F(DamagedSaveTest, ACraftedLogsCountOfPagesCostsNoMoreThanThePagesThatAreThere) {
    makeSave(1);
    const std::size_t frameSize = 24 + pageSizeOf(save);
    std::size_t lastCommit = 32;
    for (std::size_t frame = 32; frame + frameSize <= log.size(); frame += frameSize) {
        if (bigEndian(log, frame + 4, 4) != 0) lastCommit = frame;
    }
    for (const std::uint32_t count : {0xFFFFFFFFu, 0xFFFFFFFEu}) {
        SCOPED_TRACE(count);
        std::string crafted = log;
        putBigEndian(crafted, lastCommit + 4, count, 4);
        EXPECT_EQ(salvageInBounds(save, resummed(crafted, pageSizeOf(save)), newestAfter[1]), "");
    }
}

TEST_F(DamagedSaveTest, ACraftedLeafCostsNoMoreThanItsSize) {
    std::string longValue;
    for (int digit = 0; longValue.size() < 3'000'000; ++digit) longValue += std::to_string(digit);
    const Values rows{{"long", longValue}, {kCheese.name, "12"}};
    saved.open(path);
    for (const auto& [key, value] : rows) saved.setText(key, value);
    saved.close();
    const std::string whole = files::readText(path).value();
    const std::size_t pageSize = pageSizeOf(whole);
    // The table's one leaf, with both rows.
    const std::size_t leaf = pageSize;
    ASSERT_EQ(whole[leaf], 0x0D);
    ASSERT_EQ(bigEndian(whole, leaf + 3, 2), 2u);
    const int longCell = keyOf(whole, 2, 0) == "long" ? 0 : 1;
    const std::size_t longAt = cellOf(whole, 2, longCell) - leaf;

    // Every pointer of the leaf's array to the long value's cell.
    std::string pointers = whole;
    putBigEndian(pointers, leaf + 3, 300, 2);
    for (int cell = 0; cell < 300; ++cell) {
        if (cell != 1 - longCell) putBigEndian(pointers, leaf + 8 + 2 * cell, longAt, 2);
    }
    // Copies of the leaf after the file's pages, each with a key of its own whose value runs on in the same pages.
    std::string copies = whole;
    for (int copy = 0; copy < 300; ++copy) {
        std::string page = whole.substr(leaf, pageSize);
        const std::size_t key = page.find("long", longAt);
        page[key + 2] = static_cast<char>('a' + copy % 26);
        page[key + 3] = static_cast<char>('a' + copy / 26);
        copies += page;
    }
    EXPECT_EQ(salvageInBounds(pointers, "", rows), "") << "300 pointers to one cell";
    EXPECT_EQ(salvageInBounds(copies, "", rows), "") << "300 leaves whose cells name one chain";
}

/// The save that `makeSave(0)` makes, in pages of the largest size, whose two bytes of size hold 1.
std::string inLargestPages(const std::string& path) {
    sqlite3* larger = nullptr;
    sqlite3_open(path.c_str(), &larger);
    EXPECT_EQ(sqlite3_exec(larger, "PRAGMA journal_mode = DELETE; PRAGMA page_size = 65536; VACUUM", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(larger);
    std::string save = files::readText(path).value();
    EXPECT_EQ(pageSizeOf(save), 1);
    return save;
}

constexpr std::size_t kLargestPage = 65536;

TEST_F(DamagedSaveTest, CraftedLeavesFullOfCellsAndFreeStretchesCostNoMoreThanTheirSize) {
    makeSave(0);
    std::string crafted = inLargestPages(path);
    // Leaves after the file's pages, each a third pointers, a third cells of two zero bytes that overlap, one to a
    // pointer, and a third free stretches of four bytes.
    constexpr std::size_t kPage = kLargestPage;
    constexpr std::size_t kCells = 10921;
    constexpr std::size_t kCellsFrom = 8 + 2 * kCells;
    constexpr std::size_t kStretchesFrom = kCellsFrom + kCells + 1;
    std::string leaf(kPage, '\0');
    leaf[0] = 0x0D;
    putBigEndian(leaf, 1, kStretchesFrom, 2);
    putBigEndian(leaf, 3, kCells, 2);
    for (std::size_t cell = 0; cell < kCells; ++cell) putBigEndian(leaf, 8 + 2 * cell, kCellsFrom + cell, 2);
    for (std::size_t stretch = kStretchesFrom; stretch < kPage; stretch += 4) {
        putBigEndian(leaf, stretch, stretch + 4 < kPage ? stretch + 4 : 0, 2);
        putBigEndian(leaf, stretch + 2, 4, 2);
    }
    for (int copy = 0; copy < 100; ++copy) crafted += leaf;
    EXPECT_EQ(salvageInBounds(crafted, "", newestAfter[0]), "");
}

/// A number as a record's head and a cell write it: seven bits to a byte, the first bytes marked as not the last.
std::string varint(std::uint64_t number) {
    std::string bytes(1, static_cast<char>(number & 0x7F));
    while (number >>= 7) bytes.insert(bytes.begin(), static_cast<char>(0x80 | (number & 0x7F)));
    return bytes;
}

/// A record of columns of the given types, and their bytes one after another.
std::string recordOf(const std::vector<std::uint64_t>& types, const std::string& values) {
    std::string head;
    for (const std::uint64_t type : types) head += varint(type);
    // One byte of head length is enough for the records made here.
    return varint(head.size() + 1) + head + values;
}

/// A page of a tree of that kind, whose cells lie at its end in the order given, with its pointers to them.
std::string treePage(char kind, std::size_t pageSize, const std::vector<std::string>& cells,
                     std::uint32_t rightChild = 0, std::size_t head = 0) {
    std::string page(pageSize, '\0');
    page[head] = kind;
    const std::size_t pointers = head + (kind == 0x0D ? 8 : 12);
    std::size_t cellsFrom = pageSize;
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        cellsFrom -= cells[cell].size();
        page.replace(cellsFrom, cells[cell].size(), cells[cell]);
        putBigEndian(page, pointers + 2 * cell, cellsFrom, 2);
    }
    EXPECT_LE(pointers + 2 * cells.size(), cellsFrom);
    putBigEndian(page, head + 3, cells.size(), 2);
    putBigEndian(page, head + 5, cellsFrom, 2);
    if (kind != 0x0D) putBigEndian(page, head + 8, rightChild, 4);
    return page;
}

TEST_F(DamagedSaveTest, CraftedLeavesOfCellsInsideOneAnotherCostNoMoreThanTheirSize) {
    makeSave(0);
    const std::string whole = inLargestPages(path);
    // Leaves after the file's pages, each of thousands of rows of keys of their own, built from the leaf's end: each
    // row's value is the next row's cell. Only each leaf's outermost row, which holds the others' bytes, is one.
    Values nestedRows = newestAfter[0];
    std::string nested = whole;
    for (int leaf = 0; leaf < 10; ++leaf) {
        std::string cells;
        std::vector<std::size_t> cellStarts;
        std::string key;
        for (int row = 0; 8 + 2 * cellStarts.size() + cells.size() < kLargestPage - 100; ++row) {
            key = "nest" + std::to_string(leaf) + "-" + std::to_string(row);
            const std::string record = recordOf({2 * key.size() + 13, 2 * cells.size() + 12}, key + cells);
            const std::string prefix = varint(record.size()) + varint(1);
            for (std::size_t& start : cellStarts) start += prefix.size() + record.size() - cells.size();
            cellStarts.push_back(0);
            nestedRows.erase(key);
            nestedRows[key] = cells;
            cells = prefix + record;
        }
        std::string page = treePage(0x0D, kLargestPage, {cells});
        const std::size_t cellsFrom = kLargestPage - cells.size();
        for (std::size_t cell = 0; cell < cellStarts.size(); ++cell) {
            putBigEndian(page, 8 + 2 * cell, cellsFrom + cellStarts[cell], 2);
        }
        putBigEndian(page, 3, cellStarts.size(), 2);
        nested += page;
        // Only the last key made, the outermost, comes back.
        for (auto row = nestedRows.begin(); row != nestedRows.end();) {
            row = row->first.starts_with("nest" + std::to_string(leaf) + "-") && row->first != key
                      ? nestedRows.erase(row)
                      : std::next(row);
        }
    }
    // Leaves of cells that begin at every other byte of their second half, each the head of a long record.
    std::string overlapping = whole;
    for (int leaf = 0; leaf < 300; ++leaf) {
        constexpr std::size_t kCells = 16000;
        constexpr std::size_t kCellsFrom = 8 + 2 * kCells;
        std::string page = treePage(0x0D, kLargestPage, {});
        putBigEndian(page, 3, kCells, 2);
        putBigEndian(page, 5, kCellsFrom, 2);
        for (std::size_t cell = 0; cell < kCells; ++cell) {
            const std::size_t at = kCellsFrom + 2 * cell;
            putBigEndian(page, 8 + 2 * cell, at, 2);
            const std::size_t length = std::min<std::size_t>(16383, kLargestPage - at - 8);
            page.replace(at, 2, varint(length));
        }
        overlapping += page;
    }
    EXPECT_EQ(salvageInBounds(nested, "", nestedRows), "") << "rows nested in one another";
    EXPECT_EQ(salvageInBounds(overlapping, "", newestAfter[0]), "") << "cells that overlap";
}

TEST_F(DamagedSaveTest, ASchemaThatNamesThousandsOfTablesCostsNoMoreThanItsSize) {
    // A file of small pages whose first page leads to 560 leaves of the schema, each of 215 rows that name one other
    // table, whose root leads to 560 leaves.
    constexpr std::size_t kPage = 4096;
    constexpr std::uint32_t kSchemaLeaves = 560;
    constexpr std::uint32_t kTheirRoot = 2 + kSchemaLeaves;
    constexpr std::uint32_t kTheirLeaves = 560;
    const auto innerCellsFor = [](std::uint32_t from, std::uint32_t count) {
        std::vector<std::string> cells;
        for (std::uint32_t child = from; child < from + count; ++child) {
            std::string cell(4, '\0');
            putBigEndian(cell, 0, child, 4);
            cells.push_back(cell + varint(1));
        }
        return cells;
    };
    std::string crafted = treePage(0x05, kPage, innerCellsFor(2, kSchemaLeaves - 1), 2 + kSchemaLeaves - 1, 100);
    crafted.replace(0, 16, std::string("SQLite format 3\0", 16));
    putBigEndian(crafted, 16, kPage, 2);
    std::string theirRoot(2, '\0');
    putBigEndian(theirRoot, 0, kTheirRoot, 2);
    const std::string row = recordOf({23, 15, 15, 2, 13}, "table" + std::string("tt") + theirRoot);
    const std::vector<std::string> rows(215, varint(row.size()) + varint(1) + row);
    for (std::uint32_t leaf = 0; leaf < kSchemaLeaves; ++leaf) crafted += treePage(0x0D, kPage, rows);
    crafted += treePage(0x05, kPage, innerCellsFor(kTheirRoot + 1, kTheirLeaves - 1), kTheirRoot + kTheirLeaves);
    for (std::uint32_t leaf = 0; leaf < kTheirLeaves; ++leaf) crafted += treePage(0x0D, kPage, {});
    // It holds no table of ours, so nothing is taken from it.
    EXPECT_EQ(salvageInBounds(crafted, "", {}), "");
}

TEST_F(DamagedSaveTest, ACraftedIndexCostsNoMoreThanItsSize) {
    makeSave(0);
    std::string crafted = inLargestPages(path);
    // One key's name turned into another's, so that the index is read to tell which of the two rows is the key's.
    crafted.replace(rowNamed(crafted, "key182", valueOf(182, 0)), 6, "key180");
    Values rows = newestAfter[0];
    rows.erase("key182");
    // Leaves of an index after the file's pages, each with one entry of a key as long as stays on such a page, beside
    // the number of a row, and as many pointers to it as fit beside it.
    constexpr std::size_t kKeyLength = 16000;
    const std::string entry = recordOf({2 * kKeyLength + 13, 1}, std::string(kKeyLength, 'z') + '\x05');
    const std::string cell = varint(entry.size()) + entry;
    std::string leaf(kLargestPage, '\0');
    leaf[0] = 0x0A;
    const std::size_t cellAt = kLargestPage - cell.size();
    const std::size_t pointers = (cellAt - 8) / 2;
    putBigEndian(leaf, 3, pointers, 2);
    putBigEndian(leaf, 5, cellAt, 2);
    for (std::size_t pointer = 0; pointer < pointers; ++pointer) putBigEndian(leaf, 8 + 2 * pointer, cellAt, 2);
    leaf.replace(cellAt, cell.size(), cell);
    for (int copy = 0; copy < 400; ++copy) crafted += leaf;
    EXPECT_EQ(salvageInBounds(crafted, "", rows), "");
}

/// Zeroes, cuts, copies a page over another, or flips bytes that are not part of a text: damage that leaves every
/// text that the bytes still hold as the game wrote it.
std::string wounded(std::string bytes, std::mt19937& chance) {
    const auto below = [&](std::size_t limit) { return limit == 0 ? 0 : chance() % limit; };
    const int pageSize = 4096;
    for (auto wounds = 1 + below(4); wounds > 0 && !bytes.empty(); --wounds) {
        const std::size_t at = below(bytes.size());
        switch (below(4)) {
            case 0: bytes = withZeroed(bytes, at, std::min<std::size_t>(bytes.size() - at, 1 + below(600))); break;
            case 1: bytes.resize(at); break;
            case 2: {
                const std::size_t from = below(bytes.size() / pageSize) * pageSize;
                const std::size_t to = below(bytes.size() / pageSize) * pageSize;
                if (from + pageSize <= bytes.size() && to + pageSize <= bytes.size()) {
                    bytes.replace(to, pageSize, bytes.substr(from, pageSize));
                }
                break;
            }
            default:
                for (auto flips = 1 + below(8); flips > 0; --flips) {
                    const std::size_t flip = below(bytes.size());
                    const char byte = bytes[flip];
                    if (!std::isalnum(static_cast<unsigned char>(byte)) && byte != '-') {
                        bytes[flip] = static_cast<char>(byte ^ (1 + below(255)));
                    }
                }
        }
    }
    return bytes;
}

TEST_F(DamagedSaveTest, ADamagedSaveGivesNoValueThatItNeverHeld) {
    makeSave(4);
    std::mt19937 chance(7);
    int salvaged = 0;
    for (int round = 0; round < damageRounds(100); ++round) {
        const auto damage = chance() % 3;
        put(damage == 1 ? save : wounded(save, chance), damage == 0 ? log : wounded(log, chance));
        const int reports = logged.count("the save is damaged");
        saved.open(path);
        saved.close();
        salvaged += logged.count("the save is damaged") - reports;

        sqlite3* kept = nullptr;
        ASSERT_EQ(sqlite3_open_v2(path.c_str(), &kept, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(kept, "SELECT key, value FROM kv", -1, &rows, nullptr);
        while (sqlite3_step(rows) == SQLITE_ROW) {
            const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
            const std::string value = reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
            EXPECT_TRUE(held[key].contains(value)) << round << ": " << key << " = " << value;
        }
        sqlite3_finalize(rows);
        sqlite3_close(kept);
    }
    EXPECT_GT(salvaged, 0);
}

}  // namespace
}  // namespace mippo
