#pragma once

#include <string>
#include <vector>

#include "bake/core/Error.h"

namespace mippo::bake {

/// A line of a maze or of the theme table.
struct SourceLine {
    Place place;
    std::string text;
};

/// The lines that say something: no blank ones, no comments (from ';' on), no spaces at the end.
std::vector<SourceLine> meaningfulLines(const std::string& text, const fs::path& file);

/// "key: word word word"
struct Setting {
    Place place;
    std::string key;
    std::vector<std::string> words;

    explicit Setting(const SourceLine& line);
};

}  // namespace mippo::bake
