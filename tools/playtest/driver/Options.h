#pragma once

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mippo::playtest {

/// A step could not be taken. It fails the test, script or job that it is thrown in.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The world that a driven game lives in. The same options and the same steps always give the same game.
struct Options {
    unsigned seed = 1;
    /// In points; the height is 640.
    int width = 1138;
    /// The clock starts at noon on this day.
    std::string date = "2025-06-11";
    /// The device's language.
    std::string language = "en";
    /// Holds `save.db`; "" gives a fresh save in a temporary folder.
    std::string saveFolder;
    /// Plays on a temporary copy of that save, and leaves the folder as it is.
    bool copiesSave = false;
    /// How many processes a command may run at once; 0 is one for each core.
    int jobs = 0;
};

using Arguments = std::vector<std::string>;

/// Fails unless the whole word is a number of that type.
template <class Number>
Number parseNumber(std::string_view word) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) {
        throw Failure("\"" + std::string(word) + "\" is not a number");
    }
    return value;
}

}  // namespace mippo::playtest
