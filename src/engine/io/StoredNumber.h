#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace mippo {

/// The number that a stored value holds, when the whole of its text reads as one in `Number`'s range, whatever the
/// locale: for an int, decimal digits after an optional minus, with nothing before or after them.
template <class Number>
std::optional<Number> storedNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

}  // namespace mippo
