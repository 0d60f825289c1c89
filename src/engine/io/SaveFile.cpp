#include "engine/io/SaveFile.h"

#include <sqlite3.h>

#include <filesystem>
#include <memory>

#include "engine/platform/Log.h"

namespace mippo {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyMilliseconds = 500;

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

}  // namespace

SaveFile::SaveFile(std::string path, bool syncs) : path_(std::move(path)), syncs_(syncs) {}

SaveFile::~SaveFile() {
    // At rest the save is one ordinary file, which can be copied, or read from a folder that has become read-only.
    if (database_) execute("PRAGMA journal_mode = DELETE");
    disconnect();
}

SaveFile::Values SaveFile::load() {
    std::error_code ignored;
    fs::create_directories(fs::path(path_).parent_path(), ignored);

    Values values;
    int result = tryToLoad(values);
    if (meansDamage(result) && moveAside()) result = tryToLoad(values);
    if (result != SQLITE_OK) {
        reportUnwritable(result);
        disconnect();
        return {};
    }
    // With a write-ahead log a flush does not wait for the disk, so saving never drops a frame.
    execute("PRAGMA journal_mode = WAL");
    return values;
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

int SaveFile::tryToLoad(Values& values) {
    values.clear();
    int result = sqlite3_open(path_.c_str(), &database_);
    if (result != SQLITE_OK) return result;
    sqlite3_busy_timeout(database_, kBusyMilliseconds);
    result = execute(syncs_ ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = OFF");
    if (result == SQLITE_OK) result = checkIntegrity();
    if (result == SQLITE_OK) result = execute("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value)");
    return result == SQLITE_OK ? readRows(values) : result;
}

int SaveFile::execute(const char* sql) { return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr); }

int SaveFile::checkIntegrity() {
    Statement check(database_, "PRAGMA integrity_check(1)");
    const int result = check.step();
    if (result != SQLITE_ROW) return result;
    return check.text(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int SaveFile::readRows(Values& values) {
    Statement rows(database_, "SELECT key, value FROM kv WHERE value IS NOT NULL");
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

bool SaveFile::moveAside() {
    disconnect();
    std::error_code error;
    std::string aside = path_ + ".damaged";
    for (int number = 2; fs::exists(aside, error); ++number) aside = path_ + ".damaged" + std::to_string(number);
    fs::rename(path_, aside, error);
    if (error) return false;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) fs::rename(path_ + suffix, aside + suffix, error);
    logError(path_ + ": the save is damaged; it is kept as " + aside + " and a new one begins");
    return true;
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
