#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Store.h"

struct sqlite3;

namespace mippo {

/// The SQLite file behind the store: one table, `kv(key, value)`.
class SaveFile {
public:
    using Values = std::map<std::string, std::string, std::less<>>;
    /// New values by key; nothing stands for an erased key.
    using Changes = std::map<std::string, std::optional<std::string>, std::less<>>;

    /// Which names hold numbers: what a damaged save gives for one of them is kept only if it reads as one.
    using NumberNames = bool (*)(std::string_view name);

    SaveFile(std::string path, bool syncs, NumberNames holdsNumber = nullptr);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    ~SaveFile();

    /// Opens or makes the file and gives all that it holds. A damaged file is moved aside for a new one, which
    /// begins with every value that could still be read from it. Unless ready, the file is left as it is.
    Store::Opening load(Values& values);
    /// How long a write waits for another program's lock: a frame's worth, or as long as a launch waits.
    enum class Wait { Briefly, AsLaunching };

    /// Writes all the changes or none. Only the first failure is logged.
    bool commit(const Changes& changes, Wait wait = Wait::Briefly);
    /// Why the file could not be opened, read or written, when it last failed; empty once a write has gone through.
    const std::string& failure() const { return failure_; }

private:
    std::optional<Store::Opening> takeOwnership();
    int tryToLoad(Values& values);
    int readAsItIs(const std::string& file, Values& values);
    int readWithTheLog(Values& values);
    int readOpened(Values& values);
    void checkWritable();
    bool mayHoldProgress() const;
    std::string reasonFor(int result) const;
    int execute(const char* sql);
    int checkIntegrity();
    int readRows(Values& values, const char* sql);
    int writeRows(const Changes& changes);
    int replaceDamaged(Values& values, Values& salvaged);
    std::optional<int> finishReplacing(Values& values);
    bool salvageCanBeOpened();
    std::optional<std::string> asideOfTheDamaged();
    std::optional<int> playSalvageWhereItLies(Values& values);
    void keepStaleSalvage(const std::string& aside);
    Values salvage(int& leftOut);
    bool keeps(const std::string& key, const std::string& value) const;
    int writeSalvage(const Values& salvaged);
    std::string freeAsideName() const;
    std::optional<std::string> moveAside();
    int putSalvageInPlace(const std::string& aside, int leftOut, Values& values);
    void syncFolder() const;
    void disconnectLeavingTheLog();
    void disconnect();
    void reportUnwritable(int result);

    std::string path_;
    bool syncs_;
    NumberNames holdsNumber_;
    bool reportedUnwritable_ = false;
    std::string failure_;
    sqlite3* database_ = nullptr;
    /// Locked while this process plays on the save; -1 when the folder has no room for a lock.
    int ownerLock_ = -1;
};

}  // namespace mippo
