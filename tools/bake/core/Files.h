#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/core/Error.h"

namespace mippo::bake {

/// The bytes of a file. Throws `Error` when it cannot be read.
std::string readFile(const fs::path& file);

/// Replaces a file in one step, making its folders first, so that no reader ever sees half of it.
void writeFile(const fs::path& file, std::string_view bytes);

/// Every file below a folder, sorted; only those with the extension (".svg") when one is given. Hidden files are left
/// out.
std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension = {});

/// A short name for these bytes that changes when they do.
std::string digest(std::string_view bytes);

/// An empty folder of its own, removed with everything in it when this object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& path() const { return path_; }
    fs::path operator/(const fs::path& name) const { return path_ / name; }

private:
    fs::path path_;
};

}  // namespace mippo::bake
