#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace frw::file {

struct CloseFile {
    void operator()(std::FILE* handle) const { std::fclose(handle); }
};
/// A C library file that closes itself.
using FileHandle = std::unique_ptr<std::FILE, CloseFile>;

/// Everything from the file's position to its end; nothing after a read error.
std::optional<std::string> readRest(std::FILE* handle);

}  // namespace frw::file
