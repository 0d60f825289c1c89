#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace frw::file {

/// A file's bytes in memory, with a cursor. Values are stored raw, little-endian and unaligned.
/// Writing grows the stream; whatever is read beyond its end is zero.
class StreamFile {
public:
    StreamFile() = default;
    explicit StreamFile(std::string bytes);

    /// Every write adds its width to the length, also when the cursor was moved back.
    void write_byte(std::uint8_t value) { write(value); }
    void write_word(std::uint16_t value) { write(value); }
    void write_dword(std::uint32_t value) { write(value); }
    void write_char(char value) { write(value); }
    void write_short(std::int16_t value) { write(value); }
    void write_int(std::int32_t value) { write(value); }
    void write_float(float value) { write(value); }
    void write_buffer(const void* source, int count);
    /// A length, then the text up to its first zero byte. Null is written as "0".
    void write_string(const char* text);
    void write_string(const std::string& text) { write_string(text.c_str()); }

    std::uint8_t read_byte() { return read<std::uint8_t>(); }
    std::uint16_t read_word() { return read<std::uint16_t>(); }
    std::uint32_t read_dword() { return read<std::uint32_t>(); }
    char read_char() { return read<char>(); }
    std::int16_t read_short() { return read<std::int16_t>(); }
    std::int32_t read_int() { return read<std::int32_t>(); }
    float read_float() { return read<float>(); }
    void read_buffer(void* target, int count);
    /// Empty when the stored length is negative or longer than the rest of the stream.
    std::string read_string();

    std::size_t length() const { return bytes_.size(); }
    /// The bytes, followed by a zero. A write may move them.
    const char* buffer() const { return bytes_.c_str(); }
    std::string_view text() const { return bytes_; }
    /// How many bytes lie from the cursor to the end.
    std::size_t remaining() const { return bytes_.size() - cursor; }
    std::uint32_t crc() const;

    /// Moves the cursor by `count` bytes, but not out of the stream.
    void seek(int count);
    /// Puts the cursor `count` bytes before the last byte.
    void seekend(int count);

    /// Where the bytes came from, or will go at `manager::close`.
    std::string path;
    std::string key;
    std::string mode;
    bool encrypted = false;
    bool writing = false;

private:
    template <class T>
    void write(T value) {
        write_buffer(&value, sizeof value);
    }
    template <class T>
    T read() {
        T value{};
        read_buffer(&value, sizeof value);
        return value;
    }
    void moveTo(std::int64_t position);

    friend class manager;
    std::string bytes_;
    std::size_t cursor = 0;
};

}  // namespace frw::file
