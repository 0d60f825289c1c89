/*
 * Makes a uniquely named folder under the system's temporary directory, writes files into it, and
 * removes it with the object.
 */
#include "playtest/driver/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "playtest/driver/Options.h"

namespace mippo::playtest {

namespace fs = std::filesystem;

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "mippo-XXXXXX") {
    // `mkdtemp` replaces the six X's in place and needs them at the very end, so the slash can
    // only be added afterwards.
    if (!mkdtemp(path_.data())) throw Failure("cannot make the folder " + path_);
    path_ += '/';
}

TempFolder::~TempFolder() {
    // Takes any error from the removal, since an exception must not leave a destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TempFolder::write(std::string_view name, std::string_view content) const {
    const fs::path file = path(name);
    fs::create_directories(file.parent_path());
    if (!(std::ofstream(file, std::ios::binary) << content)) throw Failure("cannot write " + file.string());
    return file;
}

}  // namespace mippo::playtest
