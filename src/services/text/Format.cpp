/*
 * Fills the gaps of text patterns and cuts up the text of the game's files. `expand` walks a
 * pattern once and asks a callback what to put in each gap; `formatValues` answers with values,
 * while `gapsOf` only notes the kinds. The functions that return views point into the caller's
 * text, which must outlive them.
 */
#include "services/text/Format.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace mippo {
namespace {

struct Gap {
    size_t length;  ///< Of the gap in the pattern.
    size_t width;   ///< Least number of digits.
    char kind;
};

/// The gap that `rest` begins with: %s, %d, or %0Nd with one digit N.
std::optional<Gap> gapAt(std::string_view rest) {
    if (rest.starts_with("%d") || rest.starts_with("%s")) return Gap{.length = 2, .width = 0, .kind = rest[1]};
    const bool padded =
        rest.size() >= 4 && rest.starts_with("%0") && rest[2] >= '1' && rest[2] <= '9' && rest[3] == 'd';
    // "%05d" gives width 5. "%5d" and "%00d" are no gaps and get copied as ordinary text.
    if (padded) return Gap{.length = 4, .width = static_cast<size_t>(rest[2] - '0'), .kind = 'd'};
    return std::nullopt;
}

std::string padWithZeros(std::string number, size_t width) {
    // Zeros go after a minus sign, which counts towards the width: "-5" at width 3 becomes "-05".
    if (number.size() < width) number.insert(number.starts_with('-') ? 1 : 0, width - number.size(), '0');
    return number;
}

/// Copies a pattern, putting `fill(gap, gap as written)` in the place of each gap.
template <typename Fill>
std::string expand(std::string_view pattern, Fill fill) {
    std::string result;
    while (!pattern.empty()) {
        if (const auto gap = gapAt(pattern)) {
            // What is filled in is not scanned again, so a "%d" inside a value stays as it is.
            result += fill(*gap, pattern.substr(0, gap->length));
            pattern.remove_prefix(gap->length);
        } else {
            result += pattern.front();
            // Both signs of "%%" are consumed but one is copied, so "%%d" becomes "%d" and takes
            // no value.
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return result;
}

}  // namespace

std::string formatValues(std::string_view pattern, std::initializer_list<FormatValue> values) {
    auto next = values.begin();
    return expand(pattern, [&](const Gap& gap, std::string_view written) {
        // The gap's kind is not compared with the value. With the single value 3, "%d/%02d"
        // becomes "3/%02d".
        return next == values.end() ? std::string(written) : padWithZeros((next++)->text, gap.width);
    });
}

std::string gapsOf(std::string_view pattern) {
    std::string kinds;
    expand(pattern, [&](const Gap& gap, std::string_view written) {
        kinds += gap.kind;
        return written;
    });
    return kinds;
}

int leadingNumber(std::string_view text) {
    // `from_chars` accepts a minus sign but neither blanks nor a plus, so these are skipped first:
    // " +12a" gives 12. A number too large for an int leaves 0.
    text.remove_prefix(std::min(text.find_first_not_of(" +"), text.size()));
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::vector<std::string_view> splitAtAny(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> runs;
    for (size_t begin = text.find_first_not_of(separators); begin != std::string_view::npos;) {
        const size_t end = text.find_first_of(separators, begin);
        // For the last run `end` is npos; `substr` then stops at the end of the text and the next
        // search ends the loop.
        runs.push_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(separators, end);
    }
    return runs;
}

std::string_view withoutLastByte(std::string_view file) { return file.substr(0, file.empty() ? 0 : file.size() - 1); }

std::string_view withoutReturn(std::string_view line) { return line.ends_with('\r') ? withoutLastByte(line) : line; }

}  // namespace mippo
