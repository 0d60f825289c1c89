/*
 * Gathers what is left of a C file in chunks of `BUFSIZ` bytes.
 */
#include "framework/file/CFile.h"

namespace frw::file {

std::optional<std::string> readRest(std::FILE* handle) {
    std::string bytes;
    std::string chunk(BUFSIZ, '\0');
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), handle)) bytes.append(chunk, 0, count);
    // A count of zero ends the loop at the end of the file and on an error alike.
    if (std::ferror(handle)) return std::nullopt;
    return bytes;
}

}  // namespace frw::file
