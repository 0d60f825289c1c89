#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/file/CFile.h"

namespace frw {

struct CFILE {
    file::FileHandle handle;
    /// The length at opening; -1 without a file.
    int fileSize = -1;
};

/// Enciphers data under a key text, padded with zeros to whole blocks, in memory or on its way to and from a file.
class CryptData {
public:
    static void create();
    /// Null outside `create` and `destroy`.
    static CryptData* getInstance();
    static void destroy();

    /// `size` raised to whole blocks.
    static int getAdjustSize(int size);
    /// The result has the adjusted size: the length before padding is not recorded. Throws on empty data.
    static std::string cryptData(std::string_view data, std::string_view keyText);
    static std::string decryptData(std::string_view data, std::string_view keyText);

    /// Remembers `key` for `read` and `write`, and opens the file; null when that fails.
    std::unique_ptr<CFILE> open(const char* path, const char* mode, std::string_view key);
    /// Only remembers `key`: the record has no file.
    std::unique_ptr<CFILE> open(std::string_view key);
    static void close(std::unique_ptr<CFILE> record);

    /// Move `count` items of `size` bytes, each padded on its own in the file, and return how many were moved whole.
    int write(const void* data, int size, int count, std::FILE* handle) const;
    int write(const void* data, int size, int count, CFILE* record) const;
    int read(void* data, int size, int count, std::FILE* handle) const;
    int read(void* data, int size, int count, CFILE* record) const;

private:
    std::string key_;
};

}  // namespace frw
