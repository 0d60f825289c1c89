/*
 * Checks a block cipher against fixed hex vectors, then the layer that enciphers text and files
 * with it. Keys and blocks travel in strings, which can hold zero bytes and know their length. The
 * first tests call the cipher directly; a later one uses it to work out its own expected bytes, so
 * look at a failure in the first group before one in the second.
 */
#include <gtest/gtest.h>

#include "framework/Sandbox.h"
#include "framework/cipher/BlowFish.h"
#include "framework/cipher/CryptData.h"

namespace frw {
namespace {

using Mode = CBlowFish::Mode;

// Takes two digits at a time, so "F0" becomes the single byte 0xF0. The text needs an even number
// of digits, because a lone last digit would become a byte of its own.
std::string fromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t at = 0; at < hex.size(); at += 2) bytes += static_cast<char>(std::stoi(hex.substr(at, 2), {}, 16));
    return bytes;
}

TEST(BlowFish, GivesThePublishedVectors) {
    const struct {
        const char *key, *plain, *cipher;
    } vectors[] = {
        {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
        {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
        {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
        {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
        {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
        {"F0", "FEDCBA9876543210", "F9AD597C49DB005E"},
        {"F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677", "FEDCBA9876543210", "05044B62FA52D080"},
    };
    for (const auto& vector : vectors) {
        const CBlowFish cipher(fromHex(vector.key));
        std::string block = fromHex(vector.plain);
        cipher.Encrypt(block);
        EXPECT_EQ(block, fromHex(vector.cipher)) << vector.key;
        cipher.Decrypt(block);
        EXPECT_EQ(block, fromHex(vector.plain)) << vector.key;
    }
}

TEST(BlowFish, ChainedModesGiveThePublishedVectorsAndStartOverEachCall) {
    // One object serves both modes and both directions, so the results only match if each call
    // chains from this starting block again and not from where the last call stopped.
    const CBlowFish cipher(fromHex("0123456789ABCDEFF0E1D2C3B4A59687"), {0xFEDCBA98, 0x76543210});
    const std::string plain = "7654321 Now is the time ";
    for (const auto& [mode, expected] : {std::pair{Mode::CBC, "6B77B4D63006DEE605B156E27403979358DEB9E7154616D9"},
                                         std::pair{Mode::CFB, "E73214A2822139CAF26ECF6D2EB9E76E3DA3DE04D1517200"}}) {
        std::string bytes(plain.size(), '\0');
        cipher.Encrypt(plain, bytes, mode);
        EXPECT_EQ(bytes, fromHex(expected));
        cipher.Decrypt(bytes, mode);
        EXPECT_EQ(bytes, plain);
    }
}

TEST(BlowFish, RefusesAnEmptyKeyAndPartBlocksAndCutsALongKey) {
    EXPECT_THROW(CBlowFish(""), std::exception);
    for (const std::string original : {"", "twelve bytes"}) {
        std::string bytes = original;
        EXPECT_THROW(CBlowFish("key").Encrypt(bytes), std::exception);
        // A refused call must leave the caller's bytes as they were; twelve bytes are one and a
        // half blocks.
        EXPECT_EQ(bytes, original);
    }
    SBlock withLongKey, withCutKey;
    CBlowFish(std::string(56, 'k') + "more").Encrypt(withLongKey);
    CBlowFish(std::string(56, 'k')).Encrypt(withCutKey);
    EXPECT_EQ(withLongKey, withCutKey);
}

TEST(CryptData, KeysTheCipherWithTheSignedChecksumOfTheKeyText) {
    const std::string padded = std::string("ten bytes!") + std::string(6, '\0');
    std::string expected = padded;
    // The key is the checksum as decimal text, minus sign included: 0xCBF43926 read as a signed
    // 32-bit number is -873187034.
    CBlowFish("-873187034").Encrypt(expected);  // 0xCBF43926
    EXPECT_EQ(CryptData::cryptData("ten bytes!", "123456789"), expected);
    EXPECT_EQ(CryptData::decryptData(expected, "123456789"), padded);
}

TEST(CryptData, WritesAndReadsFilesAndCountsNoItemThatIsCutShort) {
    const Sandbox sandbox;
    const std::string path = sandbox.saves.path("secret");
    CryptData crypt;
    EXPECT_EQ(crypt.open(path.c_str(), "rb", "key"), nullptr);
    auto file = crypt.open(path.c_str(), "wb", "key");
    EXPECT_EQ(crypt.write("ten bytes!", 10, 1, file.get()), 1);
    EXPECT_EQ(crypt.write("end", 3, 1, file.get()), 1);
    CryptData::close(std::move(file));

    file = crypt.open(path.c_str(), "rb", "key");
    // Each write is padded by itself: 10 bytes become 16 and 3 become 8, which gives 24. Joined
    // first, the 13 bytes would take only 16.
    EXPECT_EQ(file->fileSize, 24);
    std::string text(10, '-');
    EXPECT_EQ(crypt.read(text.data(), 10, 1, file.get()), 1);
    // Only the 8 bytes of the second write are left, too few for an item of 10, so the count is 0
    // and text keeps what the first read put there.
    EXPECT_EQ(crypt.read(text.data(), 10, 1, file.get()), 0);
    EXPECT_EQ(text, "ten bytes!");
    EXPECT_EQ(crypt.read(text.data(), 10, 1, crypt.open("key").get()), 0);
}

}  // namespace
}  // namespace frw
