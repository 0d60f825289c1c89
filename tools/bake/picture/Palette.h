#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/core/Error.h"

namespace mippo::bake {

/// Colours (#RRGGBB, in either case) to put in the place of others.
class Palette {
public:
    Palette() = default;
    /// From "old new old new ...". All pairs apply at once, so two colours can trade places.
    Palette(const std::vector<std::string>& pairs, const Place& source);

    static bool isColour(std::string_view word);

    /// This palette, and then `next` on its result.
    Palette then(const Palette& next) const;

    /// The text with every colour in it replaced.
    std::string apply(std::string text) const;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the generated comparison with 0 for a pointer.
    auto operator<=>(const Palette&) const = default;

private:
    std::map<std::string, std::string> replacements_;
};

}  // namespace mippo::bake
