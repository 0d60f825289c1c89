#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bake/core/Error.h"

// The runner's sources, as docs/runner.md describes them, and the game's files that they become.
// Whatever is wrong with a source throws `Error`.
namespace mippo::bake::runner {

constexpr int kThemes = 3;

/// content/runner/legend.txt
struct Legend {
    static Legend parse(const fs::path& source, const std::string& text);

    int speed = 0;
    std::set<std::string> breakable;
    /// By theme, an obstacle's short name ("Hole") or a choice ("Hole|Trap"). Each is also a tag of the stages file.
    std::map<char, std::array<std::string, kThemes>> symbols;
};

/// A file of content/runner/patterns/.
struct Pattern {
    static Pattern parse(const fs::path& source, const std::string& text, const Legend& legend);

    /// Its name in the assets' "common/" folder.
    std::string fileName() const { return "patterns/" + source.stem().string() + ".txt"; }
    /// The game's form: every lane of every theme.
    std::string baked(const Legend& legend) const;

    fs::path source;
    std::vector<int> difficulties;
    /// From the highest lane used down to the lowest, a symbol to a column.
    std::vector<std::string> lanes;
};

/// The stages file. Every difficulty that a level can ask for must belong to just one of the folder's patterns.
std::string stagesFile(const Legend& legend, const std::vector<Pattern>& patterns, const fs::path& folder);

}  // namespace mippo::bake::runner
