/*
 * Resolves file names against a shared list of search folders, reads files and zip entries whole
 * or in part, and replaces files through a draft. Reads by name pass through `fullPath`, which
 * takes the first folder that holds the file, so the order of the folders decides which copy wins.
 * The folder list and the writable folder are shared between threads under one mutex, and callers
 * get copies. Failures come back as empty values or false, not as exceptions from the filesystem
 * calls, which are given an error code.
 */
#include "engine/io/Files.h"

#include <minizip/unzip.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>

namespace mippo::files {
namespace {

namespace fs = std::filesystem;

/// Far above any real entry; it keeps a forged archive from filling the memory.
constexpr std::size_t kLargestZipEntry = 256 << 20;

// `mutex` guards both other fields. It is not recursive, so code that holds it must not call
// `searchPaths` or `fullPath`.
struct Folders {
    std::mutex mutex;
    std::vector<std::string> search;
    std::string writable;
};

/// Never destroyed, as decoding threads may still be reading while the program ends.
Folders& folders() {
    static auto* const instance = new Folders;
    return *instance;
}

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File openFile(const std::string& path, const char* mode) { return {std::fopen(path.c_str(), mode), std::fclose}; }

// An empty folder stays empty: a slash would turn it into the root of the file system.
std::string withSlash(std::string_view folder) {
    return std::string(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
}

bool isFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

// Expects `begin` to be no less than 0. A missing file gives nothing, while an empty one gives
// empty bytes.
std::optional<Bytes> readSpan(std::string_view name, long begin, long end) {
    const std::string path = fullPath(name);
    std::error_code error;
    const auto size = static_cast<long>(fs::file_size(path, error));
    if (error) return std::nullopt;
    const File file = openFile(path, "rb");
    if (!file || std::fseek(file.get(), begin, SEEK_SET) != 0) return std::nullopt;

    // Cuts the span to the file: of 100 bytes, 80 up to 200 gives 20, and 120 up to 200 gives -20,
    // raised to 0.
    Bytes bytes(std::max(std::min(end, size) - begin, 0L));
    // The file may have shrunk since its size was taken, so only the bytes really read are kept.
    if (!bytes.empty()) bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

// The flush hands stdio's buffer to the system and `fsync` sends it on to the disk, so true means
// more than a filled buffer.
bool writeToDisk(const std::string& path, ByteView bytes) {
    const File file = openFile(path, "wb");
    return file && (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size()) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::vector<std::string> searchPaths() {
    const std::lock_guard lock(folders().mutex);
    return folders().search;
}

void setSearchPaths(const std::vector<std::string>& paths) {
    const std::lock_guard lock(folders().mutex);
    folders().search.clear();
    for (const std::string& path : paths) folders().search.push_back(withSlash(path));
}

void addSearchPath(std::string_view folder) {
    const std::lock_guard lock(folders().mutex);
    auto& search = folders().search;
    // Compared with the slash added, so "data" and "data/" count as one folder.
    if (std::ranges::find(search, withSlash(folder)) == search.end()) search.push_back(withSlash(folder));
}

std::string writableFolder() {
    const std::lock_guard lock(folders().mutex);
    return folders().writable;
}

void setWritableFolder(std::string_view folder) {
    const std::lock_guard lock(folders().mutex);
    folders().writable = withSlash(folder);
}

std::string fullPath(std::string_view name) {
    if (name.starts_with('/')) return std::string(name);
    // Walks a copy of the list, so the lock is not held while the disk is asked.
    for (std::string path : searchPaths()) {
        if (isFile(path += name)) return path;
    }
    return {};
}

std::string pathBeside(std::string_view name, std::string_view sibling) {
    const auto slash = sibling.rfind('/');
    if (slash == std::string_view::npos) return std::string(name);
    // The slash is kept: "a.png" beside "ui/menu.json" gives "ui/a.png".
    return std::string(sibling.substr(0, slash + 1)).append(name);
}

bool exists(std::string_view name) { return isFile(fullPath(name)); }

std::optional<Bytes> read(std::string_view name) { return readSpan(name, 0, std::numeric_limits<long>::max()); }

std::optional<std::string> readText(std::string_view name) {
    const auto bytes = read(name);
    if (!bytes) return std::nullopt;
    return std::string(asText(*bytes));
}

Bytes readRange(std::string_view name, long begin, long end) {
    if (begin < 0 || end <= begin) return {};
    return readSpan(name, begin, end).value_or(Bytes{});
}

std::optional<Bytes> readZipEntry(std::string_view archive, std::string_view entry) {
    constexpr int kMatchCase = 1;
    const std::unique_ptr<void, int (*)(unzFile)> zip(unzOpen64(fullPath(archive).c_str()), unzClose);
    if (!zip || unzLocateFile(zip.get(), std::string(entry).c_str(), kMatchCase) != UNZ_OK) return std::nullopt;
    if (unzOpenCurrentFile(zip.get()) != UNZ_OK) return std::nullopt;

    Bytes bytes;
    std::array<std::uint8_t, 16384> block{};
    // A count of 0 ends the entry and a negative one is an error.
    while (const int count = unzReadCurrentFile(zip.get(), block.data(), block.size())) {
        if (count < 0 || bytes.size() > kLargestZipEntry) return std::nullopt;
        bytes.insert(bytes.end(), block.begin(), block.begin() + count);
    }
    // Closing the entry is what checks its CRC.
    if (unzCloseCurrentFile(zip.get()) != UNZ_OK) return std::nullopt;
    return bytes;
}

bool write(std::string_view path, ByteView bytes) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    // The draft lies in the target's own folder, so the rename stays within one file system; the
    // process number keeps two processes' drafts apart.
    const std::string draft = std::string(path) + "." + std::to_string(getpid()) + ".tmp";
    if (writeToDisk(draft, bytes)) {
        fs::rename(draft, path, error);
        if (!error) return true;
    }
    fs::remove(draft, error);
    return false;
}

}  // namespace mippo::files
