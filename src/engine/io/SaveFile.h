#pragma once

#include <map>
#include <optional>
#include <string>

struct sqlite3;

namespace mippo {

/// The SQLite file behind the store: one table, `kv(key, value)`.
class SaveFile {
public:
    using Values = std::map<std::string, std::string, std::less<>>;
    /// New values by key; nothing stands for an erased key.
    using Changes = std::map<std::string, std::optional<std::string>, std::less<>>;

    SaveFile(std::string path, bool syncs);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    ~SaveFile();

    /// Opens or makes the file and gives all that it holds. A damaged file is moved aside for a new one.
    Values load();
    /// Writes all the changes or none. Only the first failure is logged.
    bool commit(const Changes& changes);

private:
    int tryToLoad(Values& values);
    int execute(const char* sql);
    int checkIntegrity();
    int readRows(Values& values);
    int writeRows(const Changes& changes);
    bool moveAside();
    void disconnect();
    void reportUnwritable(int result);

    std::string path_;
    bool syncs_;
    bool reportedUnwritable_ = false;
    sqlite3* database_ = nullptr;
};

}  // namespace mippo
