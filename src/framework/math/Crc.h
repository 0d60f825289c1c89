#pragma once

#include <cstddef>
#include <cstdint>

namespace frw::math {

/// The CRC-32 of zip and PNG.
class crc {
public:
    static std::uint32_t buffer(const char* data, std::size_t length);
    /// Gives the checksum and size of the file at `path`. On failure it prints the reason, leaves `checksum` alone
    /// and returns false, with `count` 0 for a file that does not open and -1 for one that cannot be read.
    static bool file(const char* path, std::uint32_t* checksum, long* count);
};

}  // namespace frw::math
