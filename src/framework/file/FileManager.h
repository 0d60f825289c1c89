#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/file/StreamFile.h"

namespace frw::file {

/// Opens files as streams in memory. It has no state, so every operation also works without the instance.
class manager {
public:
    static constexpr int kUsualSize = 16384;

    /// The first call, and the first after each `finalize`, switches the popup notice off.
    static void initialize();
    static void finalize();
    /// Never null.
    static manager* getInstance();

    /// A `mode` with "w" gives an empty stream, with room for `size` bytes, that `close` saves in the writable
    /// directory. Any other mode reads the whole file from the resources (or the archive `zipName`), else from the
    /// writable directory, and gives null for a missing or empty one. With a `key` the file is enciphered on disk.
    static std::unique_ptr<StreamFile> open(const std::string& path, std::string_view mode, const char* key = nullptr,
                                            int size = kUsualSize, const char* zipName = nullptr);
    /// Saves a write stream; false when that fails, and the old file then stays. A read stream needs no closing.
    static bool close(std::unique_ptr<StreamFile> stream);

    /// See `CryptData`.
    static std::string cryptData(std::string_view data, std::string_view key);
    static std::string decryptData(std::string_view data, std::string_view key);

    /// A whole file or archive entry, found through the search paths.
    static std::optional<std::string> getFileData(const std::string& path);
    static std::optional<std::string> getFileDataFromZip(const std::string& zipPath, const std::string& name);

    /// Where the search paths find `path`; empty when they do not.
    static std::string fullPathFromRelativePath(const std::string& path);
    /// `name` in the directory of the file `relativeTo`.
    static std::string fullPathFromRelativeFile(const std::string& name, const std::string& relativeTo);
    /// The first search path, or nothing.
    static std::string getResourceDirectory();
    /// Adds `directory` as the last search path.
    static void setResourceDirectory(const std::string& directory);
    /// Ends in "/".
    static std::string getWriteablePath();

    /// While on, as it is at first, a file that does not open is named in the log.
    static void setPopupNotify(bool on);
    static bool isPopupNotify();
    /// Nothing is cached, so there is nothing to drop.
    static void purgeCachedEntries() {}
};

std::uint32_t crc(const char* data, int length);
/// Despite the name, true when the contents are the same. False also when a file is missing or empty.
bool isDifference(const std::string& pathA, const std::string& pathB);
bool isDifference(const std::string& path, std::uint32_t checksum);

}  // namespace frw::file
