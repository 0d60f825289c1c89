/*
 * Reads, writes, lists and names files for the rest of the baker, and turns failures to read or
 * write into an `Error` that names the file.
 */
#include "bake/core/Files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace mippo::bake {

std::string readFile(const fs::path& file) {
    std::error_code failure;
    const auto size = fs::file_size(file, failure);
    if (failure) throw Error({file}, "cannot be read: " + failure.message());
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw Error({file}, "cannot be read");
    }
    return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // The draft lies in the target's folder because a rename is atomic only within one file
    // system. The thread id keeps parallel writers apart, and the leading dot hides a leftover
    // draft from `filesBelow`.
    const fs::path draft = file.parent_path() / (".draft-" + std::to_string(gettid()));
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a full disk may show only after this.
    stream.close();
    if (!stream) throw Error({file}, "cannot be written");
    fs::rename(draft, file);
}

std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& file = entry.path();
        if (!entry.is_regular_file() || file.filename().string().starts_with('.')) continue;
        if (extension.empty() || file.extension() == extension) files.push_back(file);
    }
    // Directories are listed in no fixed order; sorting makes results repeatable.
    std::ranges::sort(files);
    return files;
}

std::string digest(std::string_view bytes) {
    std::ostringstream text;
    text << std::hex << std::hash<std::string_view>{}(bytes) << '-' << bytes.size();
    return text.str();
}

ScratchFolder::ScratchFolder() {
    std::string pattern = fs::temp_directory_path() / "mippo-bake-XXXXXX";
    // Replaces the X's in `pattern` itself, which then holds the real path.
    if (!mkdtemp(pattern.data())) throw Error({pattern}, "cannot be created");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // Failure to tidy up is ignored, since a destructor must not throw.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace mippo::bake
