#include "engine/io/SaveFile.h"

#include <fcntl.h>
#include <glib.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>

#include "engine/io/Files.h"
#include "engine/io/SaveCells.h"
#include "engine/io/StoredNumber.h"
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

    std::int64_t number(int column) { return sqlite3_column_int64(handle_, column); }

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

// A damaged save is replaced in steps that a kill may stop at any point. What could be read from it is written whole
// under the first name, which it leaves for the second once it is on the disk; only then is the damaged save moved
// aside, its write-ahead log and journal first, which would otherwise be read as the new save's own.
constexpr const char* kSalvageBeingWritten = ".salvage-new";
constexpr const char* kSalvage = ".salvage";
constexpr const char* kBesideTheSave[] = {"-wal", "-shm", "-journal"};

constexpr const char* kMakeTable = "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value)";

constexpr std::size_t kKeysNamed = 5;

std::string said(int error) { return std::error_code(error, std::generic_category()).message(); }

std::string listed(const SaveFile::Values& values) {
    std::string list;
    std::size_t named = 0;
    for (const auto& entry : values) {
        if (named++ == kKeysNamed) break;
        list += (list.empty() ? "" : ", ") + entry.first;
    }
    if (values.size() > kKeysNamed) list += " and " + std::to_string(values.size() - kKeysNamed) + " more";
    return list;
}

std::string asideName(const std::string& path, int number) {
    return path + ".damaged" + (number > 1 ? std::to_string(number) : "");
}

void removeWithJournal(const std::string& database) {
    std::error_code ignored;
    fs::remove(database + "-journal", ignored);
    fs::remove(database, ignored);
}

/// The save's path as SQLite names it, and names the save's log, its index and its journal after it: through every
/// link on the way, even a last one that leads to no save yet, to the file that it opens. The game's own files beside
/// the save are named after it too, so that they all lie together, and the lock is the same for every path to one
/// save. A path with no link on it is kept as it is given; one that SQLite cannot follow, it cannot open either.
std::string whereTheSaveLies(const std::string& path) {
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    if (files == nullptr || path.empty()) return path;
    std::string named(files->mxPathname + 1, '\0');
    // Following a link is told by a code of its own beside plain success.
    if ((files->xFullPathname(files, path.c_str(), static_cast<int>(named.size()), named.data()) & 0xff) != SQLITE_OK) {
        return path;
    }
    named.resize(named.find('\0'));
    std::error_code error;
    const fs::path given = fs::absolute(path, error).lexically_normal();
    if (error || fs::path(named) == given) return path;
    // A link that leads to a folder leads to no save, and files named after that folder would lie beside it, in a
    // folder that is not the game's.
    return fs::is_directory(named, error) ? path : named;
}

/// Whether the file is there and is another player's.
bool isAnotherPlayers(const std::string& file) {
    struct stat found {};
    return ::stat(file.c_str(), &found) == 0 && found.st_uid != geteuid();
}

bool holdsBytes(const std::string& file) {
    struct stat found {};
    return ::stat(file.c_str(), &found) == 0 && found.st_size > 0;
}

/// Whether the save's header says that it is read through a write-ahead log.
bool isInWriteAheadMode(const std::string& save) {
    constexpr off_t kReadVersion = 19;
    constexpr char kWriteAheadLog = 2;
    const int file = ::open(save.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    char version = 0;
    const bool read = pread(file, &version, 1, kReadVersion) == 1;
    ::close(file);
    return read && version == kWriteAheadLog;
}

/// The file as a URI that opens it only to be read, as a file that nothing changes: no lock is taken and nothing is
/// made beside it, so that it can be read where nothing can be written. Every byte of the name that could end it or be
/// taken for part of the URI is given as a number.
std::string unchangingFile(const std::string& file) {
    std::string uri = "file://";
    for (const char byte : fs::absolute(file).string()) {
        if (g_ascii_isalnum(byte) || std::string_view("/-._~").find(byte) != std::string_view::npos) {
            uri += byte;
        } else {
            constexpr char kDigits[] = "0123456789ABCDEF";
            const auto code = static_cast<unsigned char>(byte);
            uri += {'%', kDigits[code >> 4], kDigits[code & 15]};
        }
    }
    return uri + "?immutable=1";
}

/// How far a lock file could be opened.
struct LockOpening {
    /// The open file, or -1.
    int lock = -1;
    /// Why it could not be opened, or made where nothing was.
    int reason = 0;
    /// Nothing was there, and nothing could be made.
    bool missing = false;
};

/// Opens the lock file, making it if need be. It is made only where nothing is, never through a link that leads
/// nowhere, which may name a file anywhere.
LockOpening openLock(const std::string& lockFile) {
    int lock = ::open(lockFile.c_str(), O_RDWR | O_CLOEXEC);
    if (lock < 0 && (errno == ENOENT || errno == ENOTDIR)) {
        lock = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (lock < 0 && errno != EEXIST) return {-1, errno, true};
        // Another launch may have made it in the meantime.
        if (lock < 0) lock = ::open(lockFile.c_str(), O_RDWR | O_CLOEXEC);
    }
    // A folder that has become read-only may still hold the lock.
    if (lock < 0) lock = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    return {lock, lock < 0 ? errno : 0};
}

/// Why a lock file that is there cannot be opened, when that is down to the file itself: a link that leads nowhere or
/// in a loop, or a folder or file that the player may not open. Anything else may pass, and says nothing of the file.
bool meansUseless(int reason) {
    return reason == EACCES || reason == EPERM || reason == ELOOP || reason == ENOENT || reason == ENOTDIR ||
           reason == ENXIO;
}

/// Why a lock file cannot be made where nothing is: the folder is not there, cannot be written or is full.
bool meansNoRoom(int reason) {
    return reason == ENOENT || reason == ENOTDIR || reason == EACCES || reason == EPERM || reason == EROFS ||
           reason == ENOSPC || reason == EDQUOT;
}

/// How often a lock file is looked at again, when it has gone since it could not be opened or has just been replaced.
constexpr int kLockAttempts = 4;

/// The lock file holds nothing, so one of the player's own that is there but cannot be opened (a dangling or looping
/// link, or a folder or file that the player may not open) is replaced. A link is removed, never what it points to.
/// Another player's lock file is theirs: they may be playing on it, though this player cannot open it.
LockOpening openOrReplaceLock(const std::string& lockFile) {
    LockOpening opening = openLock(lockFile);
    if (opening.lock >= 0) return opening;
    // One that cannot be opened is judged, and replaced, only under the folder's lock: a launch that finds nothing
    // while another replaces it then opens the new one, and never takes the moment between for a folder with no room.
    const int folder = ::open(fs::path(lockFile).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool judges = folder >= 0 && flock(folder, LOCK_EX) == 0;
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        opening = openLock(lockFile);
        if (opening.lock >= 0 || opening.missing) break;
        // What could not be opened may have gone since: then it is looked at again.
        struct stat file {};
        if (lstat(lockFile.c_str(), &file) != 0) {
            if (errno == ENOENT) continue;
            break;
        }
        std::error_code ignored;
        if (!judges || file.st_uid != geteuid() || !meansUseless(opening.reason) || !fs::remove(lockFile, ignored)) {
            break;
        }
    }
    if (folder >= 0) ::close(folder);
    return opening;
}

/// The saves that this process plays on. A lock belongs to one open file, so each save is locked once, and shared by
/// every store of the process that opens it.
class Owners {
public:
    struct Claim {
        /// Unless ready, the save is not this process's to play on.
        Store::Opening opening = Store::Opening::Ready;
        /// The open lock file, or -1 when the folder has no room for one.
        int lock = -1;
        /// Why the lock file cannot be used.
        std::string failure;
    };

    Claim take(const std::string& lockFile) {
        const auto [lock, reason, missing] = openOrReplaceLock(lockFile);
        if (lock < 0) {
            // A folder that has no room for the lock file has none for a save either, and one that is there is only
            // read.
            if (missing && meansNoRoom(reason)) return {};
            return {Store::Opening::Unlockable, -1,
                    lockFile + " cannot be used as the save's lock (" + said(reason) + ")"};
        }
        struct stat file {};
        fstat(lock, &file);
        const std::lock_guard guard(mutex_);
        const auto [entry, isNew] = held_.try_emplace({file.st_dev, file.st_ino}, Held{lock, 0});
        if (!isNew) ::close(lock);
        if (isNew && flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            ::close(lock);
            held_.erase(entry);
            return {Store::Opening::InUse};
        }
        ++entry->second.users;
        return {Store::Opening::Ready, entry->second.lock};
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

SaveFile::SaveFile(std::string path, bool syncs, NumberNames holdsNumber)
    : path_(std::move(path)), syncs_(syncs), holdsNumber_(holdsNumber) {}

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
    path_ = whereTheSaveLies(path_);
    if (const auto refused = takeOwnership()) return *refused;

    const std::optional<int> resumed = finishReplacing(values);
    if (!failure_.empty()) {
        disconnect();
        return Store::Opening::Unreadable;
    }
    int result = resumed ? *resumed : tryToLoad(values);
    Values salvaged;
    const bool damaged = resumed || meansDamage(result);
    if (meansDamage(result)) result = replaceDamaged(values, salvaged);
    if (meansLocked(result)) {
        disconnect();
        return Store::Opening::Locked;
    }
    // A fresh game in its place would pass for the player's own, and what is won in it would be lost. A damaged save
    // that cannot be replaced is played on in memory, with what could be read from it.
    if (result != SQLITE_OK && result != SQLITE_READONLY && !damaged && mayHoldProgress()) {
        failure_ = path_ + " cannot be read (" + reasonFor(result) + ")";
        disconnect();
        return Store::Opening::Unreadable;
    }
    if (result == SQLITE_OK) {
        // With a write-ahead log a flush does not wait for the disk, so saving never drops a frame.
        execute("PRAGMA journal_mode = WAL");
        checkWritable();
        sqlite3_busy_timeout(database_, kBusyMilliseconds);
    }
    if (result != SQLITE_OK) {
        reportUnwritable(result);
        disconnect();
    }
    values.merge(salvaged);
    return Store::Opening::Ready;
}

bool SaveFile::commit(const Changes& changes, Wait wait) {
    if (!database_) return false;
    if (wait == Wait::AsLaunching) sqlite3_busy_timeout(database_, kLaunchBusyMilliseconds);
    int result = execute("BEGIN IMMEDIATE");
    if (result == SQLITE_OK) result = writeRows(changes);
    if (result == SQLITE_OK) result = execute("COMMIT");
    if (wait == Wait::AsLaunching) sqlite3_busy_timeout(database_, kBusyMilliseconds);
    if (result == SQLITE_OK) {
        failure_.clear();
        return true;
    }
    execute("ROLLBACK");
    reportUnwritable(result);
    return false;
}

std::optional<Store::Opening> SaveFile::takeOwnership() {
    auto claim = owners().take(path_ + ".lock");
    if (claim.opening != Store::Opening::Ready) {
        failure_ = std::move(claim.failure);
        return claim.opening;
    }
    ownerLock_ = claim.lock;
    return std::nullopt;
}

int SaveFile::tryToLoad(Values& values) {
    values.clear();
    // Without the lock another copy may be playing on the save too, so this one only reads it.
    const int access = ownerLock_ >= 0 ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    int result = sqlite3_open_v2(path_.c_str(), &database_, access, nullptr);
    if (result != SQLITE_OK) return result;
    // To read a save in write-ahead mode SQLite makes a log and its index beside it, which would be this player's:
    // another player's save that this one may only read could not be written by its owner from then on.
    if (sqlite3_db_readonly(database_, "main") == 1 && isAnotherPlayers(path_)) {
        if (holdsBytes(path_ + "-wal")) return readWithTheLog(values);
        if (isInWriteAheadMode(path_)) return readAsItIs(path_, values);
    }
    sqlite3_busy_timeout(database_, kLaunchBusyMilliseconds);
    result = execute(syncs_ ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = OFF");
    if (result == SQLITE_OK) result = checkIntegrity();
    if (result == SQLITE_OK) result = execute(kMakeTable);
    if (result == SQLITE_OK) return readRows(values, "SELECT key, value FROM kv WHERE value IS NOT NULL");
    if (result != SQLITE_READONLY) return result;
    // A save in write-ahead mode is read only with an index beside it, which a folder that cannot be written has no
    // room for. With no log to index the save holds all there is, and is read as it is. A log or journal that holds
    // anything would be passed over so; it would have to be played into the save, which cannot be done here, so the
    // save cannot be read.
    const bool heldBeside = holdsBytes(path_ + "-wal") || holdsBytes(path_ + "-journal");
    return heldBeside ? SQLITE_READONLY_ROLLBACK : readAsItIs(path_, values);
}

/// Reads a save where nothing can be written, leaving it as it is: SQLITE_READONLY once its values are read.
int SaveFile::readAsItIs(const std::string& file, Values& values) {
    disconnect();
    values.clear();
    const int result =
        sqlite3_open_v2(unchangingFile(file).c_str(), &database_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    return result == SQLITE_OK ? readOpened(values) : result;
}

/// Reads the save and what its write-ahead log holds, leaving both as they are and making nothing beside them: the
/// log's index is kept in this process's memory, which SQLite does only for a connection that keeps the save to
/// itself. A file that may only be read cannot be locked for that, so it is read with no locks at all, as a file that
/// nothing changes is: the save's own lock keeps every other copy of the game off it, and where the folder has no
/// room for that lock, no copy can write in it either. SQLITE_READONLY once its values are read.
int SaveFile::readWithTheLog(Values& values) {
    disconnect();
    values.clear();
    int result = sqlite3_open_v2(path_.c_str(), &database_, SQLITE_OPEN_READONLY, "unix-none");
    // Before anything is read, or the log could be read only through an index beside it; without locks SQLite makes
    // none, and refuses the save instead.
    if (result == SQLITE_OK) result = execute("PRAGMA locking_mode = EXCLUSIVE");
    if (result != SQLITE_OK) return result;
    // Nor is the log folded into the save, or removed, when the connection closes.
    sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return readOpened(values);
}

/// Reads the open save that may only be read: SQLITE_READONLY once its values are read.
int SaveFile::readOpened(Values& values) {
    int result = checkIntegrity();
    // One that holds no table yet holds nothing.
    if (result == SQLITE_OK) {
        Statement table(database_, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'kv'");
        result = table.step();
    }
    if (result == SQLITE_ROW) result = readRows(values, "SELECT key, value FROM kv WHERE value IS NOT NULL");
    return result == SQLITE_OK || result == SQLITE_DONE ? SQLITE_READONLY : result;
}

// A file that reads but cannot be written would lose all that is played on it, so it is found out at once, by a
// write that is taken back. Another program's passing lock says nothing about the file, and is not waited for.
void SaveFile::checkWritable() {
    sqlite3_busy_timeout(database_, 0);
    int result = execute("BEGIN IMMEDIATE");
    if (result == SQLITE_OK) result = execute("INSERT OR REPLACE INTO kv(key) VALUES('')");
    execute("ROLLBACK");
    if (result != SQLITE_OK && !meansLocked(result)) reportUnwritable(result);
}

// Anything but nothing, a folder or an empty file may be the player's progress, and so may whatever lies in a folder
// that cannot be looked into. Opening makes an empty file where there was no save, which a full disk keeps empty; only
// a write-ahead log beside it could hold anything then.
bool SaveFile::mayHoldProgress() const {
    struct stat file {};
    if (::stat(path_.c_str(), &file) != 0) return errno != ENOENT && errno != ENOTDIR;
    if (S_ISDIR(file.st_mode)) return false;
    struct stat log {};
    return file.st_size > 0 || (::stat((path_ + "-wal").c_str(), &log) == 0 && log.st_size > 0);
}

std::string SaveFile::reasonFor(int result) const {
    // SQLite's own words for these say only that a file failed; the system says why.
    const int primary = result & 0xff;
    const int error = database_ ? sqlite3_system_errno(database_) : 0;
    return error != 0 && (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) ? said(error) : sqlite3_errstr(result);
}

int SaveFile::execute(const char* sql) { return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr); }

int SaveFile::checkIntegrity() {
    Statement check(database_, "PRAGMA integrity_check(1)");
    int result = check.step();
    if (result != SQLITE_ROW) return result;
    if (check.text(0) != "ok") return SQLITE_CORRUPT;
    // What SQLite read of the log ends at its first damaged frame, and what the log holds whole after that would be
    // lost without a word.
    const std::string file = sqlite3_db_filename(database_, "main");
    if (passesOverFinishedFlushes(files::readText(file + "-wal").value_or(""))) return SQLITE_CORRUPT;
    // A new save makes its table before anything else, so a database with tables but not ours is not a save.
    Statement shape(database_,
                    "SELECT (SELECT count(*) FROM sqlite_schema), "
                    "(SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'kv'), "
                    "(SELECT page_size FROM pragma_page_size)");
    result = shape.step();
    if (result != SQLITE_ROW) return result;
    // SQLite writes whole pages, so a file that ends inside one has lost its tail: SQLite would read what is missing
    // of the last page as zeros, and its rows as they then are. A file too short for a header, which SQLite takes for
    // a new database, is one of these.
    std::error_code error;
    const std::uintmax_t bytes = fs::file_size(file, error);
    if (!error && bytes % shape.number(2) != 0) return SQLITE_CORRUPT;
    return shape.number(0) == 0 || shape.number(1) == 1 ? SQLITE_OK : SQLITE_NOTADB;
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

/// Puts a new save, of all that could be read from the damaged one, in its place, and loads it. When that cannot be
/// done the damaged save stays as it is, and `salvaged` holds what could be read.
int SaveFile::replaceDamaged(Values& values, Values& salvaged) {
    int leftOut = 0;
    salvaged = salvage(leftOut);
    disconnectLeavingTheLog();
    // Another player's save is theirs: a new one made here would be this player's, which they could not write, and in
    // a folder where each player may move only their own files, a salvage begun beside it would be left for them to
    // finish, which they could not either. It is played on in memory.
    if (isAnotherPlayers(path_)) return SQLITE_CANTOPEN;
    int result = writeSalvage(salvaged);
    if (result != SQLITE_OK) return result;
    const auto aside = moveAside();
    if (!aside) return SQLITE_CANTOPEN;
    result = putSalvageInPlace(*aside, leftOut, values);
    if (result == SQLITE_OK) salvaged.clear();
    return result;
}

/// Carries on where a launch that was replacing a damaged save stopped, and loads the new save if there is one. A
/// salvage that cannot be had where it is all that is left of the progress is refused, and the failure says why.
std::optional<int> SaveFile::finishReplacing(Values& values) {
    // The damaged save is still in place, and is salvaged again. One that another player's launch left is theirs.
    if (!isAnotherPlayers(path_ + kSalvageBeingWritten)) removeWithJournal(path_ + kSalvageBeingWritten);
    std::error_code error;
    if (!fs::exists(path_ + kSalvage, error)) return std::nullopt;
    // A replacement begun by another player's launch is theirs to finish, as their damaged save is theirs, even in a
    // folder that lets any player move any file: its salvage is played on in memory, and their files are left to them.
    const bool theirs = isAnotherPlayers(path_ + kSalvage) || isAnotherPlayers(path_);
    const std::string freeAside = freeAsideName();
    const bool movingBegun =
        std::ranges::any_of(kBesideTheSave, [&](const char* suffix) { return fs::exists(freeAside + suffix, error); });
    if (fs::exists(path_, error) && !movingBegun) {
        // The salvage was written from a damaged save, so one that reads whole has been put in its place since.
        const int result = tryToLoad(values);
        if (result == SQLITE_OK && !theirs) keepStaleSalvage(freeAside);
        if (result == SQLITE_OK || meansLocked(result)) return result;
        if (!meansDamage(result)) {
            // Read again as any save is, so that one that cannot be read is refused rather than played on blank.
            disconnect();
            return std::nullopt;
        }
        disconnectLeavingTheLog();
    }
    if (!salvageCanBeOpened()) return std::nullopt;
    if (const auto aside = theirs ? std::nullopt : asideOfTheDamaged()) {
        const int result = putSalvageInPlace(*aside, 0, values);
        if (!fs::exists(path_ + kSalvage, error)) return result;
    }
    return playSalvageWhereItLies(values);
}

// The salvage is to be the save: one that the player may not open is refused as a save would be, before anything is
// moved.
bool SaveFile::salvageCanBeOpened() {
    const int salvage = ::open((path_ + kSalvage).c_str(), O_RDONLY | O_CLOEXEC);
    if (salvage < 0) {
        failure_ = path_ + kSalvage + " cannot be read (" + said(errno) + ")";
        return false;
    }
    ::close(salvage);
    return true;
}

/// Moves what is left of the damaged save aside, unless that was done already: the name it has there.
std::optional<std::string> SaveFile::asideOfTheDamaged() {
    std::error_code error;
    const bool anyLeft = fs::exists(path_, error) || std::ranges::any_of(kBesideTheSave, [&](const char* suffix) {
                             return fs::exists(path_ + suffix, error);
                         });
    if (anyLeft) return moveAside();
    // Already moved aside, under the last of the names.
    int number = 1;
    while (fs::exists(asideName(path_, number + 1), error)) ++number;
    return asideName(path_, number);
}

/// Where nothing can be renamed, as in a folder that has become read-only since, the salvage is played on as it is.
std::optional<int> SaveFile::playSalvageWhereItLies(Values& values) {
    const int result = readAsItIs(path_ + kSalvage, values);
    if (result == SQLITE_READONLY) return result;
    values.clear();
    // With the damaged save moved aside, the salvage is all that is left of the progress.
    std::error_code error;
    if (!fs::exists(path_, error)) failure_ = path_ + kSalvage + " cannot be read (" + reasonFor(result) + ")";
    disconnect();
    return std::nullopt;
}

void SaveFile::keepStaleSalvage(const std::string& aside) {
    std::error_code error;
    fs::rename(path_ + kSalvage, aside, error);
    if (error) return;
    syncFolder();
    logError(path_ + kSalvage +
             ": left by a launch that did not end, from a save that has since been replaced by one "
             "that reads whole; it is kept as " +
             aside);
}

// Each cell of the table is read on its own from the bytes of the save and its log, so that damage anywhere costs
// only the rows whose own cells it touches. Nothing is written here.
SaveFile::Values SaveFile::salvage(int& leftOut) {
    WholeRows cells = readWholeRows(files::readText(path_).value_or(""), files::readText(path_ + "-wal").value_or(""));
    Values kept = std::move(cells.values);
    leftOut = cells.uncertain;
    leftOut += static_cast<int>(std::erase_if(kept, [this](const auto& row) { return !keeps(row.first, row.second); }));
    return kept;
}

// Rows read from a damaged page may come back with damaged bytes. The game stores texts without a NUL, and numbers
// where it reads numbers: a row that is not so cannot be as it was stored.
bool SaveFile::keeps(const std::string& key, const std::string& value) const {
    const auto isText = [](const std::string& text) { return g_utf8_validate_len(text.data(), text.size(), nullptr); };
    return isText(key) && isText(value) &&
           (!holdsNumber_ || !holdsNumber_(key) || storedNumber<int>(value).has_value());
}

int SaveFile::writeSalvage(const Values& salvaged) {
    const std::string beingWritten = path_ + kSalvageBeingWritten;
    removeWithJournal(beingWritten);
    int result = sqlite3_open(beingWritten.c_str(), &database_);
    if (result == SQLITE_OK) result = execute(syncs_ ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    if (result == SQLITE_OK) result = execute("BEGIN");
    if (result == SQLITE_OK) result = execute(kMakeTable);
    if (result == SQLITE_OK) result = writeRows({salvaged.begin(), salvaged.end()});
    if (result == SQLITE_OK) result = execute("COMMIT");
    disconnect();
    std::error_code error;
    if (result == SQLITE_OK) fs::rename(beingWritten, path_ + kSalvage, error);
    if (result == SQLITE_OK && !error) {
        syncFolder();
        return SQLITE_OK;
    }
    removeWithJournal(beingWritten);
    return result == SQLITE_OK ? SQLITE_CANTOPEN : result;
}

std::string SaveFile::freeAsideName() const {
    std::error_code error;
    int number = 1;
    while (fs::exists(asideName(path_, number), error)) ++number;
    return asideName(path_, number);
}

/// Gives the damaged save's new name.
std::optional<std::string> SaveFile::moveAside() {
    std::error_code error;
    const std::string aside = freeAsideName();
    for (const char* suffix : kBesideTheSave) {
        if (fs::exists(path_ + suffix, error)) fs::rename(path_ + suffix, aside + suffix, error);
        if (error) return std::nullopt;
    }
    syncFolder();
    fs::rename(path_, aside, error);
    if (error) return std::nullopt;
    syncFolder();
    return aside;
}

int SaveFile::putSalvageInPlace(const std::string& aside, int leftOut, Values& values) {
    std::error_code error;
    fs::rename(path_ + kSalvage, path_, error);
    if (error) return SQLITE_CANTOPEN;
    syncFolder();
    const int result = tryToLoad(values);
    if (result != SQLITE_OK) return result;
    std::string line = path_ + ": the save is damaged; it is kept as " + aside + " and a new one begins";
    if (!values.empty()) {
        line += " with the " + std::to_string(values.size()) + " keys that could still be read: " + listed(values);
    }
    if (leftOut > 0) {
        line += "; " + std::to_string(leftOut) +
                (leftOut == 1 ? " value that came back damaged is" : " values that came back damaged are") +
                " left out";
    }
    logError(line);
    return SQLITE_OK;
}

void SaveFile::syncFolder() const {
    if (!syncs_) return;
    const fs::path folder = fs::path(path_).parent_path();
    const int opened = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0) return;
    fsync(opened);
    ::close(opened);
}

void SaveFile::disconnectLeavingTheLog() {
    // Closing would fold the write-ahead log into the damaged file and delete it: both are kept as they were found.
    sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    disconnect();
}

void SaveFile::disconnect() {
    sqlite3_close(database_);
    database_ = nullptr;
}

void SaveFile::reportUnwritable(int result) {
    const std::string reason = reasonFor(result);
    failure_ = path_ + " cannot be written (" + reason + ")";
    if (reportedUnwritable_) return;
    reportedUnwritable_ = true;
    logError(path_ + ": progress cannot be saved (" + reason + ")");
}

}  // namespace mippo
