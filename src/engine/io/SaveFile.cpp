#include "engine/io/SaveFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <mutex>

#include "engine/platform/Log.h"

namespace mippo {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyMilliseconds = 500;
// Another program may hold the save for a while at launch: a backup, or a look with a database tool. Taken for an
// unwritable file, that would give a fresh game on top of the player's own.
constexpr int kLaunchBusyMilliseconds = 15000;

class Statement {
public:
    Statement(sqlite3* database, const char* sql)
        : prepared_(sqlite3_prepare_v2(database, sql, -1, &handle_, nullptr)) {}
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle_); }

    int step() { return prepared_ == SQLITE_OK ? sqlite3_step(handle_) : prepared_; }

    /// Runs to the end with these texts as its parameters.
    int run(std::initializer_list<std::string_view> parameters) {
        int index = 0;
        for (const auto text : parameters) {
            sqlite3_bind_text64(handle_, ++index, text.data(), text.size(), nullptr, SQLITE_UTF8);
        }
        const int result = step();
        sqlite3_reset(handle_);
        return result == SQLITE_DONE ? SQLITE_OK : result;
    }

    std::string text(int column) {
        const auto* start = sqlite3_column_text(handle_, column);
        return {start, start + sqlite3_column_bytes(handle_, column)};
    }

private:
    sqlite3_stmt* handle_ = nullptr;
    int prepared_;
};

// A plain error here means that the file is a database, but its table is not ours.
bool meansDamage(int result) { return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR; }
bool meansLocked(int result) { return result == SQLITE_BUSY || result == SQLITE_LOCKED; }

std::string listed(const SaveFile::Values& values) {
    std::string list;
    for (const auto& entry : values) list += (list.empty() ? "" : ", ") + entry.first;
    return list;
}

/// The saves that this process plays on. A lock belongs to one open file, so each save is locked once, and shared by
/// every store of the process that opens it.
class Owners {
public:
    /// The open lock file, or -1 when there is no room for one; nothing when another process owns the save.
    std::optional<int> take(const std::string& lockFile) {
        int lock = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        // A folder that has become read-only may still hold the lock; one that never had it cannot hold a save either.
        if (lock < 0) lock = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
        if (lock < 0) return -1;
        struct stat file {};
        fstat(lock, &file);
        const std::lock_guard guard(mutex_);
        const auto [entry, isNew] = held_.try_emplace({file.st_dev, file.st_ino}, Held{lock, 0});
        if (!isNew) ::close(lock);
        if (isNew && flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            ::close(lock);
            held_.erase(entry);
            return std::nullopt;
        }
        ++entry->second.users;
        return entry->second.lock;
    }

    void release(int lock) {
        const std::lock_guard guard(mutex_);
        const auto found = std::ranges::find(held_, lock, [](const auto& entry) { return entry.second.lock; });
        if (found == held_.end() || --found->second.users > 0) return;
        ::close(lock);
        held_.erase(found);
    }

private:
    struct Held {
        int lock;
        int users;
    };

    std::mutex mutex_;
    std::map<std::pair<dev_t, ino_t>, Held> held_;
};

// Never destroyed: the game's store may close its save while the program's statics go.
Owners& owners() {
    static Owners& instance = *new Owners;
    return instance;
}

}  // namespace

SaveFile::SaveFile(std::string path, bool syncs) : path_(std::move(path)), syncs_(syncs) {}

SaveFile::~SaveFile() {
    // At rest the save is one ordinary file, which can be copied, or read from a folder that has become read-only.
    if (database_) execute("PRAGMA journal_mode = DELETE");
    disconnect();
    owners().release(ownerLock_);
}

Store::Opening SaveFile::load(Values& values) {
    values.clear();
    std::error_code ignored;
    fs::create_directories(fs::path(path_).parent_path(), ignored);
    if (!takeOwnership()) return Store::Opening::InUse;

    int result = tryToLoad(values);
    Values salvaged;
    if (meansDamage(result)) {
        salvaged = salvage();
        if (const auto aside = moveAside()) {
            const std::string kept = salvaged.empty() ? ""
                                                      : " with the " + std::to_string(salvaged.size()) +
                                                            " keys that could still be read: " + listed(salvaged);
            logError(path_ + ": the save is damaged; it is kept as " + *aside + " and a new one begins" + kept);
            result = tryToLoad(values);
        }
    }
    if (meansLocked(result)) {
        disconnect();
        return Store::Opening::Locked;
    }
    if (result == SQLITE_OK) {
        // With a write-ahead log a flush does not wait for the disk, so saving never drops a frame.
        execute("PRAGMA journal_mode = WAL");
        sqlite3_busy_timeout(database_, kBusyMilliseconds);
    }
    if (!salvaged.empty()) commit({salvaged.begin(), salvaged.end()});
    if (result != SQLITE_OK) {
        reportUnwritable(result);
        disconnect();
    }
    values.merge(salvaged);
    return Store::Opening::Ready;
}

bool SaveFile::commit(const Changes& changes) {
    if (!database_) return false;
    int result = execute("BEGIN IMMEDIATE");
    if (result == SQLITE_OK) result = writeRows(changes);
    if (result == SQLITE_OK) result = execute("COMMIT");
    if (result == SQLITE_OK) return true;
    execute("ROLLBACK");
    reportUnwritable(result);
    return false;
}

bool SaveFile::takeOwnership() {
    const auto lock = owners().take(path_ + ".lock");
    if (lock) ownerLock_ = *lock;
    return lock.has_value();
}

int SaveFile::tryToLoad(Values& values) {
    values.clear();
    int result = sqlite3_open(path_.c_str(), &database_);
    if (result != SQLITE_OK) return result;
    sqlite3_busy_timeout(database_, kLaunchBusyMilliseconds);
    result = execute(syncs_ ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = OFF");
    if (result == SQLITE_OK) result = checkIntegrity();
    if (result == SQLITE_OK) result = execute("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value)");
    return result == SQLITE_OK ? readRows(values, "SELECT key, value FROM kv WHERE value IS NOT NULL") : result;
}

int SaveFile::execute(const char* sql) { return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr); }

int SaveFile::checkIntegrity() {
    Statement check(database_, "PRAGMA integrity_check(1)");
    const int result = check.step();
    if (result != SQLITE_ROW) return result;
    return check.text(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int SaveFile::readRows(Values& values, const char* sql) {
    Statement rows(database_, sql);
    int result = rows.step();
    for (; result == SQLITE_ROW; result = rows.step()) values[rows.text(0)] = rows.text(1);
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

int SaveFile::writeRows(const Changes& changes) {
    Statement put(database_, "INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)");
    Statement erase(database_, "DELETE FROM kv WHERE key = ?");
    for (const auto& [key, value] : changes) {
        const int result = value ? put.run({key, *value}) : erase.run({key});
        if (result != SQLITE_OK) return result;
    }
    return SQLITE_OK;
}

// A scan ends at the first damaged page, so the table is read from both ends: what lies past the damage is kept.
SaveFile::Values SaveFile::salvage() {
    Values kept;
    for (const char* scan : {"SELECT key, value FROM kv WHERE value IS NOT NULL ORDER BY rowid",
                             "SELECT key, value FROM kv WHERE value IS NOT NULL ORDER BY rowid DESC"}) {
        readRows(kept, scan);
    }
    return kept;
}

std::optional<std::string> SaveFile::moveAside() {
    // Closing would fold the write-ahead log into the damaged file and delete it: both are kept as they were found.
    if (database_) sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    disconnect();
    std::error_code error;
    std::string aside = path_ + ".damaged";
    for (int number = 2; fs::exists(aside, error); ++number) aside = path_ + ".damaged" + std::to_string(number);
    fs::rename(path_, aside, error);
    if (error) return std::nullopt;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) fs::rename(path_ + suffix, aside + suffix, error);
    return aside;
}

void SaveFile::disconnect() {
    sqlite3_close(database_);
    database_ = nullptr;
}

void SaveFile::reportUnwritable(int result) {
    if (reportedUnwritable_) return;
    reportedUnwritable_ = true;
    logError(path_ + ": progress cannot be saved (" + sqlite3_errstr(result) + ")");
}

}  // namespace mippo
