#pragma once

#include <algorithm>
#include <functional>
#include <optional>

#include "playtest/driver/Driver.h"

// What can be added to playtest by adding a file. In any source below tools/playtest:
//
//     const Register kEntries{Opener{"HelpScene", openHelp}, Picture{"help-last-page", "open HelpScene 5\nwait 1"}};
namespace mippo::playtest {

/// `playtest NAME ARGUMENTS...`
struct Command {
    static constexpr const char* kKind = "command";
    std::string name;
    /// Its arguments and what it does, for the usage text.
    std::string arguments;
    std::string summary;
    /// True when all went well.
    std::function<bool(const Options&, const Arguments&)> run;
};

/// The script line `open NAME [N]`: shows a screen or alert in the launched game. An alert's opener first opens a
/// screen to put it on, if the splash is still running.
struct Opener {
    static constexpr const char* kKind = "screen or alert";
    /// The class.
    std::string name;
    std::function<void(Driver&, std::optional<int> number)> open;
    /// The gallery shows it, without a number, as NAME.png.
    bool inGallery = true;
};

/// NAME.png in the gallery: what shows after the script and then `arrange`. Either may be left out.
struct Picture {
    static constexpr const char* kKind = "picture";
    std::string name;
    std::string script;
    /// Without a script, the game has not been launched yet.
    std::function<void(Driver&)> arrange;
};

/// Figures for `bench`, printed with the helpers of commands/Bench.h. The game has not been launched yet.
struct BenchGroup {
    static constexpr const char* kKind = "bench group";
    std::string name;
    std::function<void(Driver&)> measure;
};

struct Outcome {
    bool won = false;
    int stars = 0;
    /// Added to the level's line: "caught by the cat".
    std::string remark;
};

/// Plays one mode, for `autoplay` and `levels`. It may read any state, but acts only through the driver's input.
struct Bot {
    static constexpr const char* kKind = "mode";
    /// "maze", "runner" or "match3".
    std::string name;
    /// Every level id of the mode. It is asked without an engine.
    std::function<std::vector<int>()> levels;
    /// Whether a level of its mode is on stage.
    std::function<bool(Driver&)> recognises;
    /// Plays the running level until the results show. Attempts count from 1.
    std::function<Outcome(Driver&, int attempt)> play;
    /// `levels` gives each attempt a new game, with the next seed.
    int attempts = 1;
    /// Optional: fills the store before `levels` launches the game for that level.
    std::function<void(int id)> prepareSave;
    /// Optional, for `levels --careless`: plays as if there were no enemies, which shows whether they matter.
    std::function<Outcome(Driver&)> playCarelessly;
    /// Optional: sits through the running level without a touch. `levels` tries that too, and fails if it wins.
    std::function<Outcome(Driver&)> idle;
};

/// All entries of a kind, by name.
template <class Entry>
std::vector<Entry>& registry() {
    static std::vector<Entry> entries;
    return entries;
}

/// Fails, listing the known names, when there is no such entry.
template <class Entry>
const Entry& registered(std::string_view name) {
    std::string known;
    for (const Entry& entry : registry<Entry>()) {
        if (entry.name == name) return entry;
        known += " " + entry.name;
    }
    throw Failure("there is no " + std::string(Entry::kKind) + " \"" + std::string(name) + "\"; known are:" + known);
}

/// A constant of this class adds its entries as the program starts.
class Register {
public:
    template <class... Entries>
    explicit Register(Entries... entries) {
        (add(std::move(entries)), ...);
    }

private:
    template <class Entry>
    static void add(Entry entry) {
        auto& entries = registry<Entry>();
        const auto place = std::ranges::upper_bound(entries, entry.name, {}, &Entry::name);
        entries.insert(place, std::move(entry));
    }
};

}  // namespace mippo::playtest
