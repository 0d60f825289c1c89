#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace mippo {

/// The name of a stored value, with what it reads as while unset. `T` is int, bool, float or std::string.
template <class T>
struct StoreKey {
    std::string name;
    T fallback{};
};

/// Saved progress. Reads come from memory, and writes reach the disk together at `flush`. Any thread may call.
class Store {
public:
    /// A throw-away save need not wait for the disk: it outlives the program, but perhaps not a power cut.
    enum class Durability { Lasting, ThrowAway };

    Store();
    ~Store();

    /// Unless the save is ready, nothing of it has been read, and nothing will be written to it.
    enum class Opening {
        Ready,
        /// Another process plays on it.
        InUse,
        /// Another program has kept it locked for longer than a passing lock.
        Locked,
        /// It is there, but cannot be opened or read.
        Unreadable,
        /// Its lock file can neither be used nor replaced, so nothing would keep a second copy of the game off it.
        Unlockable,
    };

    /// Reads the save at `path`, making it if need be, and keeps it for this process until closed. A damaged file
    /// is moved aside and reported, and what could be read from it is kept; when the file cannot be written that is
    /// reported too, and the values live in memory. Until opened, the store is only memory.
    Opening open(const std::string& path, Durability durability = Durability::Lasting);
    /// Which names hold numbers, so that a value that a damaged save gives for one of them is kept only if it reads as
    /// one. For the saves opened after.
    void setNumberNames(bool (*holdsNumber)(std::string_view name));
    /// Flushes, waiting for another program's lock as long as a launch does, closes the file and forgets every value.
    void close();
    /// Why the save could not be opened, or why progress is not being saved, naming the file; empty while all is
    /// saved. It outlasts `close`, so that a last flush that failed can still be told.
    std::string failure() const;

    /// A value that does not read as the key's type gives the fallback. Any value can be read as text.
    int get(const StoreKey<int>& key) const;
    bool get(const StoreKey<bool>& key) const;
    float get(const StoreKey<float>& key) const;
    std::string get(const StoreKey<std::string>& key) const;

    void set(const StoreKey<int>& key, int value);
    void set(const StoreKey<bool>& key, bool value);
    void set(const StoreKey<float>& key, float value);
    void set(const StoreKey<std::string>& key, std::string_view value);

    /// Sets and flushes.
    template <class T>
    void save(const StoreKey<T>& key, const std::type_identity_t<T>& value) {
        set(key, value);
        flush();
    }

    /// The value as it is stored ("12", "true"), if there is one.
    std::optional<std::string> text(std::string_view name) const;
    void setText(std::string_view name, std::string_view value);
    void erase(std::string_view name);

    /// Writes all changes in one transaction; free when there are none.
    void flush();

private:
    void writeChanges(bool last);

    struct State;
    std::unique_ptr<State> state_;
};

/// The game's one store.
extern Store& store;

}  // namespace mippo
