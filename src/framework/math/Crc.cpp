#include "framework/math/Crc.h"

#include <array>
#include <span>

#include "framework/file/CFile.h"

namespace frw::math {
namespace {

constexpr std::uint32_t kReflectedPolynomial = 0xEDB88320;

constexpr auto kTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t value = byte;
        for (int bit = 0; bit < 8; ++bit) value = (value >> 1) ^ (value & 1 ? kReflectedPolynomial : 0);
        table[byte] = value;
    }
    return table;
}();

}  // namespace

std::uint32_t crc::buffer(const char* data, std::size_t length) {
    std::uint32_t value = UINT32_MAX;
    for (const unsigned char byte : std::span(data, length)) value = kTable[(value ^ byte) & 0xFF] ^ (value >> 8);
    return ~value;
}

bool crc::file(const char* path, std::uint32_t* checksum, long* count) {
    const frw::file::FileHandle handle(std::fopen(path, "rb"));
    const auto bytes = handle ? frw::file::readRest(handle.get()) : std::nullopt;
    if (!bytes) {
        std::perror(path);
        *count = handle ? -1 : 0;
        return false;
    }
    *count = std::ssize(*bytes);
    *checksum = buffer(bytes->data(), bytes->size());
    return true;
}

}  // namespace frw::math
