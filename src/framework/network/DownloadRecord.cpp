#include "framework/network/DownloadRecord.h"

#include <algorithm>

#include "engine/io/Files.h"
#include "framework/file/FileManager.h"
#include "framework/text/TextUtil.h"

namespace frw::download_record {
namespace {

constexpr const char* kFileName = "downloaded.bin";
constexpr std::string_view kSavedGame = "save.db";
constexpr int kKeyWidth = 256;
constexpr std::size_t kRecordSize = kKeyWidth + sizeof(std::int32_t);

}  // namespace

std::optional<Versions> read() {
    // A packaged record is only the starting point: once the game has written its own, that one holds.
    const std::string written = file::manager::getWriteablePath() + kFileName;
    const auto stream = file::manager::open(mippo::files::exists(written) ? written : kFileName, "rb");
    if (!stream) return std::nullopt;

    Versions versions;
    for (int left = stream->read_int(); left > 0 && stream->remaining() >= kRecordSize; --left) {
        std::string key(kKeyWidth, '\0');
        stream->read_buffer(key.data(), kKeyWidth);
        key = key.substr(0, key.find('\0'));
        const int version = stream->read_int();
        if (isAcceptableKey(key)) versions[key] = version;
    }
    return versions;
}

bool write(const Versions& versions) {
    auto stream = file::manager::open(kFileName, "wb");
    stream->write_int(static_cast<int>(versions.size()));
    for (const auto& [key, version] : versions) {
        std::string padded = key;
        padded.resize(kKeyWidth);
        stream->write_buffer(padded.data(), kKeyWidth);
        stream->write_int(version);
    }
    return file::manager::close(std::move(stream));
}

bool isAcceptableKey(std::string_view key) {
    const bool fitsRecord = !key.empty() && key.size() < kKeyWidth && key.find('\0') == std::string_view::npos;
    const auto isDots = [](const std::string& name) { return name == "." || name == ".."; };
    const bool staysInside = !key.starts_with('/') && std::ranges::none_of(text::util::split(key, "/\\"), isDots);
    const bool isOwnFile = key.starts_with(kFileName) || key.starts_with(kSavedGame);
    return fitsRecord && staysInside && !isOwnFile;
}

}  // namespace frw::download_record
