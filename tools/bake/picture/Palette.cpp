/*
 * Replaces #RRGGBB colours in text. Both sides of each pair are stored in upper case and lookups
 * are converted too, so the case of the input does not matter.
 */
#include "bake/picture/Palette.h"

#include <algorithm>
#include <cctype>

namespace mippo::bake {
namespace {

constexpr std::size_t kColourLength = 7;

std::string upper(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace

Palette::Palette(const std::vector<std::string>& pairs, const Place& source) {
    // An empty list passes and gives a palette that changes nothing. The even count is what makes
    // pairs[i + 1] valid below.
    if (pairs.size() % 2 != 0 || !std::ranges::all_of(pairs, isColour)) {
        throw Error(source, "recolouring takes pairs of colours: #RRGGBB #RRGGBB ...");
    }
    for (std::size_t i = 0; i < pairs.size(); i += 2) replacements_[upper(pairs[i])] = upper(pairs[i + 1]);
}

bool Palette::isColour(std::string_view word) {
    return word.size() == kColourLength && word[0] == '#' &&
           word.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
}

Palette Palette::then(const Palette& next) const {
    Palette both = next;
    // Red to green, followed by green to blue, gives red to blue as well as green to blue. For a
    // colour in both palettes, this one's entry wins, since it acts first.
    for (const auto& [from, to] : replacements_) both.replacements_[from] = next.apply(to);
    return both;
}

std::string Palette::apply(std::string text) const {
    if (replacements_.empty()) return text;
    for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + 1)) {
        const auto match = replacements_.find(upper(text.substr(at, kColourLength)));
        // Both colours have the same length and the search resumes after this hash, so a
        // replacement is not replaced again and two colours can be swapped.
        if (match != replacements_.end()) text.replace(at, kColourLength, match->second);
    }
    return text;
}

}  // namespace mippo::bake
