/*
 * Loads whole files into memory streams and saves written streams back to disk, deciphering and
 * enciphering them on the way when a key is given. A read looks in several places in turn and
 * takes the first that yields any bytes. A write touches the disk only in `close`, so a stream
 * dropped without it leaves no file. The notice setting and the initialized flag are shared by the
 * whole program.
 */
#include "framework/file/FileManager.h"

#include <algorithm>
#include <utility>

#include "engine/io/Files.h"
#include "engine/platform/Log.h"
#include "framework/cipher/CryptData.h"
#include "framework/math/Crc.h"

namespace frw::file {
namespace {

namespace files = mippo::files;

bool initialized = false;
bool popupNotify = true;

std::string inWritableDirectory(const std::string& path) { return manager::getWriteablePath() + path; }

// Empty content counts as missing, which sends the search on to the next place and keeps empty
// data from the cipher, which would throw.
std::unique_ptr<StreamFile> streamOf(std::optional<std::string> bytes, const std::string& path) {
    if (!bytes || bytes->empty()) return nullptr;
    auto stream = std::make_unique<StreamFile>(std::move(*bytes));
    stream->path = path;
    return stream;
}

std::unique_ptr<StreamFile> readFile(const std::string& path) {
    return streamOf(files::readText(path), files::fullPath(path));
}

// A given archive replaces the first lookup only; the two fallbacks still read ordinary files.
// Without a search path the last one is "Resources/" followed by `path`.
std::unique_ptr<StreamFile> readFirstFound(const std::string& path, const char* zipName) {
    auto stream = zipName ? streamOf(manager::getFileDataFromZip(zipName, path), path) : readFile(path);
    if (!stream) stream = readFile(inWritableDirectory(path));
    if (!stream) stream = readFile("Resources/" + manager::getResourceDirectory() + path);
    if (!stream && popupNotify) mippo::logError("Cannot read " + path);
    return stream;
}

}  // namespace

void manager::initialize() {
    // Later calls leave the notice as the program has set it, until `finalize` clears the flag.
    if (!std::exchange(initialized, true)) setPopupNotify(false);
}

void manager::finalize() { initialized = false; }

manager* manager::getInstance() {
    static manager instance;
    return &instance;
}

std::unique_ptr<StreamFile> manager::open(const std::string& path, std::string_view mode, const char* key, int size,
                                          const char* zipName) {
    const bool writing = mode.find('w') != std::string_view::npos;
    auto stream = writing ? std::make_unique<StreamFile>() : readFirstFound(path, zipName);
    if (!stream) return nullptr;

    // Only a null key means plain data: an empty key text still enciphers.
    stream->encrypted = key != nullptr;
    stream->key = key ? key : "";
    if (writing) {
        stream->writing = true;
        stream->path = inWritableDirectory(path);
        stream->mode = mode;
        // A negative size would turn into a huge unsigned one and make `reserve` throw.
        stream->bytes_.reserve(std::max(size, 0));
    } else if (key) {
        // Deciphering rounds the length up to whole blocks, so the result is cut back to the
        // stored length: 12 bytes become 16 and then 12 again. Padding added when the file was
        // saved does stay: 10 bytes written under a key read back as 16, the last six zero.
        stream->bytes_ = decryptData(stream->text(), key).substr(0, stream->length());
    }
    return stream;
}

bool manager::close(std::unique_ptr<StreamFile> stream) {
    if (!stream || !stream->writing) return true;
    // The cipher throws on empty data, so an empty stream is saved as it is.
    if (stream->encrypted && stream->length() > 0) stream->bytes_ = cryptData(stream->text(), stream->key);
    return files::write(stream->path, mippo::asBytes(stream->text()));
}

std::string manager::cryptData(std::string_view data, std::string_view key) { return CryptData::cryptData(data, key); }

std::string manager::decryptData(std::string_view data, std::string_view key) {
    return CryptData::decryptData(data, key);
}

std::optional<std::string> manager::getFileData(const std::string& path) { return files::readText(path); }

std::optional<std::string> manager::getFileDataFromZip(const std::string& zipPath, const std::string& name) {
    const auto bytes = files::readZipEntry(zipPath, name);
    if (!bytes) return std::nullopt;
    return std::string(mippo::asText(*bytes));
}

std::string manager::fullPathFromRelativePath(const std::string& path) { return files::fullPath(path); }

std::string manager::fullPathFromRelativeFile(const std::string& name, const std::string& relativeTo) {
    return files::pathBeside(name, relativeTo);
}

std::string manager::getResourceDirectory() {
    const auto paths = files::searchPaths();
    return paths.empty() ? std::string() : paths.front();
}

void manager::setResourceDirectory(const std::string& directory) { files::addSearchPath(directory); }

std::string manager::getWriteablePath() { return files::writableFolder(); }

void manager::setPopupNotify(bool on) { popupNotify = on; }

bool manager::isPopupNotify() { return popupNotify; }

std::uint32_t crc(const char* data, int length) { return math::crc::buffer(data, std::max(length, 0)); }

// No key is passed, so both overloads compare checksums of the bytes as they are stored.
bool isDifference(const std::string& pathA, const std::string& pathB) {
    const auto stream = manager::open(pathB, "rb");
    return stream && isDifference(pathA, stream->crc());
}

bool isDifference(const std::string& path, std::uint32_t checksum) {
    const auto stream = manager::open(path, "rb");
    return stream && stream->crc() == checksum;
}

}  // namespace frw::file
