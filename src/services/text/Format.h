#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace mippo {

/// A number or a text to be put into a pattern.
struct FormatValue {
    FormatValue(int number) : text(std::to_string(number)) {}
    FormatValue(std::string value) : text(std::move(value)) {}
    FormatValue(const char* value) : text(value) {}

    std::string text;
};

std::string formatValues(std::string_view pattern, std::initializer_list<FormatValue> values);

/// Fills each %d or %s of a pattern with the next value; %02d pads with zeros and %% is a per cent sign.
/// Anything else, and a gap for which no value is left, stays as written, so no translation can do harm.
template <typename... Values>
std::string formatText(std::string_view pattern, const Values&... values) {
    return formatValues(pattern, {FormatValue(values)...});
}

/// The kinds of a pattern's gaps, in order: "ds" for "%d cheeses for %s".
std::string gapsOf(std::string_view pattern);

/// The decimal number that a text begins with; 0 when there is none.
int leadingNumber(std::string_view text);

/// The non-empty runs between any of the separator characters.
std::vector<std::string_view> splitAtAny(std::string_view text, std::string_view separators);

/// The game's text files end with a line break, which their readers drop unseen.
std::string_view withoutLastByte(std::string_view file);

/// A line cut at its line feed, without the carriage return that a file saved with CR LF ends puts before it.
std::string_view withoutReturn(std::string_view line);

}  // namespace mippo
