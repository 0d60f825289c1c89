/*
 * Keeps the game's saved values in memory as text and hands changes to a `SaveFile`. Typed reads
 * parse that text on each call, while typed writes format it and end in `setText`, which updates
 * the value and notes the change under its key. `flush` and `close` both go through
 * `writeChanges`, which commits the noted changes together. One mutex guards all this state and is
 * not recursive, so a method holding it must not call another that locks it.
 */
#include "engine/io/Store.h"

#include <array>
#include <charconv>
#include <mutex>

#include "engine/io/SaveFile.h"
#include "engine/io/StoredNumber.h"

namespace mippo {
namespace {

template <class Number>
Number parsed(const std::optional<std::string>& text, Number fallback) {
    // The whole text has to parse: "12.5" read as an int gives the fallback, not 12.
    return text ? storedNumber<Number>(*text).value_or(fallback) : fallback;
}

/// The shortest text that reads back as the same number, whatever the locale.
std::string shortestText(float value) {
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr};
}

Store theStore;

}  // namespace

Store& store = theStore;

struct Store::State {
    std::mutex mutex;
    SaveFile::Values values;
    SaveFile::Changes changes;
    std::optional<SaveFile> file;
    SaveFile::NumberNames holdsNumber = nullptr;
    std::string failure;
};

Store::Store() : state_(std::make_unique<State>()) {}

Store::~Store() { close(); }

Store::Opening Store::open(const std::string& path, Durability durability) {
    // Comes before the lock because `close` takes the same mutex. It also drops whatever was set
    // while no file was open, so those values do not reach the save opened here.
    close();
    const std::lock_guard lock(state_->mutex);
    const Opening opening =
        state_->file.emplace(path, durability == Durability::Lasting, state_->holdsNumber).load(state_->values);
    // Copied first, since the reset below destroys the `SaveFile` that holds the reason.
    state_->failure = state_->file->failure();
    if (opening != Opening::Ready) state_->file.reset();
    return opening;
}

void Store::setNumberNames(bool (*holdsNumber)(std::string_view name)) {
    const std::lock_guard lock(state_->mutex);
    state_->holdsNumber = holdsNumber;
}

void Store::close() {
    // The game is ending: what is not written now is lost, so a lock that would only hold up a frame is waited for.
    writeChanges(true);
    const std::lock_guard lock(state_->mutex);
    state_->file.reset();
    state_->values.clear();
    state_->changes.clear();
}

int Store::get(const StoreKey<int>& key) const { return parsed(text(key.name), key.fallback); }
float Store::get(const StoreKey<float>& key) const { return parsed(text(key.name), key.fallback); }
std::string Store::get(const StoreKey<std::string>& key) const { return text(key.name).value_or(key.fallback); }

bool Store::get(const StoreKey<bool>& key) const {
    const auto value = text(key.name);
    if (value == "true" || value == "1") return true;
    if (value == "false" || value == "0") return false;
    return key.fallback;
}

void Store::set(const StoreKey<int>& key, int value) { setText(key.name, std::to_string(value)); }
void Store::set(const StoreKey<bool>& key, bool value) { setText(key.name, value ? "true" : "false"); }
void Store::set(const StoreKey<float>& key, float value) { setText(key.name, shortestText(value)); }
void Store::set(const StoreKey<std::string>& key, std::string_view value) { setText(key.name, value); }

std::optional<std::string> Store::text(std::string_view name) const {
    const std::lock_guard lock(state_->mutex);
    const auto found = state_->values.find(name);
    if (found == state_->values.end()) return std::nullopt;
    return found->second;
}

void Store::setText(std::string_view name, std::string_view value) {
    const std::lock_guard lock(state_->mutex);
    const auto [entry, isNew] = state_->values.try_emplace(std::string(name));
    // `isNew` matters for empty text: a new key starts out as "", so setting it to "" would look
    // like no change and the key would not be saved.
    if (!isNew && entry->second == value) return;
    entry->second = value;
    state_->changes[entry->first] = entry->second;
}

void Store::erase(std::string_view name) {
    const std::lock_guard lock(state_->mutex);
    const std::string key(name);
    // Replaces a pending write of the same key, so a set followed by an erase is committed as an
    // erase. An absent key adds no change.
    if (state_->values.erase(key) > 0) state_->changes[key] = std::nullopt;
}

std::string Store::failure() const {
    const std::lock_guard lock(state_->mutex);
    return state_->failure;
}

void Store::flush() { writeChanges(false); }

void Store::writeChanges(bool last) {
    const std::lock_guard lock(state_->mutex);
    // Without a file the changes just stay in memory until `close` clears them.
    if (state_->changes.empty() || !state_->file) return;
    // Changes that could not be written stay, and go with the next flush.
    if (state_->file->commit(state_->changes, last ? SaveFile::Wait::AsLaunching : SaveFile::Wait::Briefly)) {
        state_->changes.clear();
    }
    state_->failure = state_->file->failure();
}

}  // namespace mippo
