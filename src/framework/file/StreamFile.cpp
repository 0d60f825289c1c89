/*
 * Reads and writes raw values at a cursor in a byte string. All moves keep the cursor between 0
 * and the length, and the copying relies on that.
 */
#include "framework/file/StreamFile.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "framework/math/Crc.h"

namespace frw::file {

static_assert(std::endian::native == std::endian::little, "stream files hold values in little-endian order");

StreamFile::StreamFile(std::string bytes) : bytes_(std::move(bytes)) {}

void StreamFile::write_buffer(const void* source, int count) {
    if (count <= 0) return;
    // Growing by the full count makes room wherever the cursor is. With 8 bytes and the cursor at
    // 0, writing 4 replaces the first four and adds four zeros at the end.
    bytes_.resize(bytes_.size() + count);
    std::memcpy(&bytes_[cursor], source, count);
    cursor += count;
}

void StreamFile::write_string(const char* text) {
    if (!text) text = "0";
    const int count = static_cast<int>(std::strlen(text));
    write_int(count);
    write_buffer(text, count);
}

void StreamFile::read_buffer(void* target, int count) {
    if (count <= 0) return;
    // Clearing first makes a short read end in zeros: the last two bytes 0x34 0x12 read as the int
    // 0x1234.
    std::memset(target, 0, count);
    cursor += bytes_.copy(static_cast<char*>(target), count, cursor);
}

std::string StreamFile::read_string() {
    const int count = read_int();
    if (count <= 0) return {};
    const bool isWhole = static_cast<std::size_t>(count) <= remaining();
    const std::string_view stored = text().substr(cursor, isWhole ? count : 0);
    // A length that is too large moves the cursor to the end, so later reads give zeros.
    seek(count);
    return std::string(stored.substr(0, stored.find('\0')));
}

std::uint32_t StreamFile::crc() const { return math::crc::buffer(buffer(), length()); }

void StreamFile::seek(int count) { moveTo(static_cast<std::int64_t>(cursor) + count); }

// With 10 bytes, 0 gives position 9 and -1 gives the end.
void StreamFile::seekend(int count) { moveTo(std::ssize(bytes_) - 1 - count); }

void StreamFile::moveTo(std::int64_t position) { cursor = std::clamp<std::int64_t>(position, 0, std::ssize(bytes_)); }

}  // namespace frw::file
