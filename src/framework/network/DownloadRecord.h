#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// "downloaded.bin": a count, then for each downloaded file its key, padded with zeros to 256 bytes, and its version.
namespace frw::download_record {

using Versions = std::map<std::string, int>;

/// Nothing when the file does not open. Of a damaged file, the records that are whole.
std::optional<Versions> read();
/// False when it cannot be saved.
bool write(const Versions& versions);

/// Whether `key` fits a record and, as a path, stays in the writable directory and off the game's own files there.
bool isAcceptableKey(std::string_view key);

}  // namespace frw::download_record
