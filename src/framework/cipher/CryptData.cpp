/*
 * Enciphers byte strings with Blowfish under a key derived from a text, and moves fixed-size items
 * through the same conversion to and from C files. Opening stores the key text in the object, not
 * in the record, so `read` and `write` use the key of the latest `open`, whichever handle they
 * get. Each item is padded and converted separately, so a reader must use the item size the writer
 * used.
 */
#include "framework/cipher/CryptData.h"

#include "framework/cipher/BlowFish.h"
#include "framework/math/Crc.h"

namespace frw {
namespace {

std::unique_ptr<CryptData> instance;

std::string toDecimalString(std::uint32_t checksum) { return std::to_string(static_cast<std::int32_t>(checksum)); }

// The cipher key is the checksum of the text in signed decimal, so 0xFFFFFFFF becomes "-1". It has
// at least one digit even for an empty text, so the cipher does not reject it as empty.
CBlowFish cipherFor(std::string_view keyText) {
    return CBlowFish(toDecimalString(math::crc::buffer(keyText.data(), keyText.size())));
}

std::string padded(std::string_view data) {
    std::string blocks(data);
    blocks.resize(CryptData::getAdjustSize(static_cast<int>(data.size())));
    return blocks;
}

std::FILE* handleOf(const CFILE* record) { return record ? record->handle.get() : nullptr; }

}  // namespace

void CryptData::create() {
    if (!instance) instance = std::make_unique<CryptData>();
}

CryptData* CryptData::getInstance() { return instance.get(); }

void CryptData::destroy() { instance.reset(); }

int CryptData::getAdjustSize(int size) {
    constexpr int block = CBlowFish::kBlockSize;
    // Sizes 1 to 8 give 8, and 9 gives 16. Zero stays 0, which the cipher then refuses.
    return (size + block - 1) / block * block;
}

std::string CryptData::cryptData(std::string_view data, std::string_view keyText) {
    std::string blocks = padded(data);
    cipherFor(keyText).Encrypt(blocks);
    return blocks;
}

std::string CryptData::decryptData(std::string_view data, std::string_view keyText) {
    std::string blocks = padded(data);
    cipherFor(keyText).Decrypt(blocks);
    return blocks;
}

std::unique_ptr<CFILE> CryptData::open(const char* path, const char* mode, std::string_view key) {
    // The key is replaced even if the file then fails to open.
    auto record = open(key);
    record->handle.reset(std::fopen(path, mode));
    std::FILE* handle = record->handle.get();
    if (!handle) return nullptr;
    std::fseek(handle, 0, SEEK_END);
    // This is the size on disk, padding included.
    record->fileSize = static_cast<int>(std::ftell(handle));
    std::fseek(handle, 0, SEEK_SET);
    return record;
}

std::unique_ptr<CFILE> CryptData::open(std::string_view key) {
    key_ = key;
    return std::make_unique<CFILE>();
}

void CryptData::close(std::unique_ptr<CFILE> record) { record.reset(); }

int CryptData::write(const void* data, int size, int count, std::FILE* handle) const {
    if (!handle || size <= 0) return 0;
    int written = 0;
    for (const char* item = static_cast<const char*>(data); written < count; ++written, item += size) {
        // An item of 10 bytes takes 16 in the file.
        const std::string blocks = cryptData({item, item + size}, key_);
        if (std::fwrite(blocks.data(), blocks.size(), 1, handle) != 1) break;
    }
    return written;
}

int CryptData::write(const void* data, int size, int count, CFILE* record) const {
    return write(data, size, count, handleOf(record));
}

int CryptData::read(void* data, int size, int count, std::FILE* handle) const {
    if (!handle || size <= 0) return 0;
    std::string blocks(getAdjustSize(size), '\0');
    int itemsRead = 0;
    for (char* item = static_cast<char*>(data); itemsRead < count; ++itemsRead, item += size) {
        if (std::fread(blocks.data(), blocks.size(), 1, handle) != 1) break;
        // Copying only `size` bytes leaves the padding out of the caller's item.
        decryptData(blocks, key_).copy(item, size);
    }
    return itemsRead;
}

int CryptData::read(void* data, int size, int count, CFILE* record) const {
    return read(data, size, count, handleOf(record));
}

}  // namespace frw
