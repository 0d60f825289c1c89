#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace mippo::bake {

namespace fs = std::filesystem;

/// A place in a source. Line 0 stands for the file as a whole.
struct Place {
    fs::path file;
    int line = 0;

    std::string text() const { return file.string() + (line > 0 ? ":" + std::to_string(line) : ""); }
};

/// A bad source. It stops the bake, and reads "file:line: reason".
class Error : public std::runtime_error {
public:
    Error(const Place& place, const std::string& reason) : std::runtime_error(place.text() + ": " + reason) {}
};

}  // namespace mippo::bake
