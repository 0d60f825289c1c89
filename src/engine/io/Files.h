#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Bytes.h"

// Packaged resources and the player's own folder. A relative name is looked for in each search path in turn.
// Nothing here logs: the caller knows whether a missing file is a fault (see `reportBadResource`).
namespace mippo::files {

/// Folders ending in "/"; the first is the assets folder.
std::vector<std::string> searchPaths();
void setSearchPaths(const std::vector<std::string>& folders);
void addSearchPath(std::string_view folder);

/// The player's folder, ending in "/".
std::string writableFolder();
void setWritableFolder(std::string_view folder);

/// Where the file lies, or "" when it is nowhere. An absolute name is given back as it is.
std::string fullPath(std::string_view name);
/// `name` in the folder of the file `sibling`.
std::string pathBeside(std::string_view name, std::string_view sibling);
bool exists(std::string_view name);

std::optional<Bytes> read(std::string_view name);
std::optional<std::string> readText(std::string_view name);
/// Bytes `begin` up to `end`; fewer when the file ends early, none when it cannot be read.
Bytes readRange(std::string_view name, long begin, long end);
std::optional<Bytes> readZipEntry(std::string_view archive, std::string_view entry);

/// Replaces the file at the absolute `path`, whole or not at all, making its folder if need be.
[[nodiscard]] bool write(std::string_view path, ByteView bytes);

}  // namespace mippo::files
