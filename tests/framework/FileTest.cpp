/*
 * Covers an in-memory byte stream and the manager that opens and closes named files as such
 * streams. Reading looks in the assets directory first and then in the saves directory, while
 * written bytes reach the disk when the stream is closed. With a key, the bytes are enciphered on
 * the way out and deciphered on the way in, which pads them to whole blocks.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "framework/Sandbox.h"
#include "framework/file/FileManager.h"

namespace frw::file {
namespace {

using namespace std::string_literals;

TEST(StreamFile, StoresValuesRawAndReadsThemBack) {
    StreamFile out;
    out.write_byte(0xFE);
    out.write_short(-2);
    out.write_dword(0x01020304);
    out.write_float(1.5f);
    out.write_string("ab\0c"s);
    out.write_string(nullptr);
    // Numbers are stored low byte first and each string follows a four-byte length. Text ends at
    // its first zero byte, so "ab\0c" is stored as "ab", and a null pointer is stored as the text
    // "0". That last "0" is a separate literal because "\0" directly followed by it would read as
    // one octal escape.
    EXPECT_EQ(out.text(), "\xFE\xFE\xFF\4\3\2\1\0\0\xC0\x3F\2\0\0\0ab\1\0\0\0"s + "0");

    StreamFile in{std::string(out.text())};
    EXPECT_EQ(in.read_byte(), 0xFE);
    EXPECT_EQ(in.read_short(), -2);
    EXPECT_EQ(in.read_dword(), 0x01020304u);
    EXPECT_EQ(in.read_float(), 1.5f);
    EXPECT_EQ(in.read_string(), "ab");
    EXPECT_EQ(in.read_string(), "0");
    // Offset 0 from the end means the last byte itself, not the position after it.
    in.seekend(0);
    EXPECT_EQ(in.read_char(), '0');
}

TEST(StreamFile, AnOverwriteStillAddsToTheLength) {
    StreamFile stream;
    stream.write_int(1);
    // The second write replaces the first four bytes, yet the length still grows from 4 to 8,
    // leaving four zeros at the end.
    stream.seek(-4);
    stream.write_int(2);
    EXPECT_EQ(stream.text(), "\2\0\0\0\0\0\0\0"s);
}

TEST(StreamFile, ReadsOutsideTheBytesGiveZerosOrNoText) {
    StreamFile stream("\7");
    // Only one byte is there; the three missing ones count as zero, which gives 7.
    EXPECT_EQ(stream.read_int(), 7);
    EXPECT_EQ(stream.read_int(), 0);
    stream.seek(INT_MIN);
    EXPECT_EQ(stream.read_byte(), 7);
    stream.seekend(INT_MIN);
    EXPECT_EQ(stream.read_byte(), 0);

    // The lengths claimed here are -1, the largest int, and 3 with two bytes present; then come a
    // length field cut short and no bytes at all.
    for (const auto& bytes : {"\xFF\xFF\xFF\xFFxy"s, "\xFF\xFF\xFF\x7Fxy"s, "\3\0\0\0xy"s, "\3"s, ""s}) {
        EXPECT_EQ(StreamFile(bytes).read_string(), "");
    }
}

class FileManager : public testing::Test, public Sandbox {};

TEST_F(FileManager, AWriteGrowsPastItsSizeAndReachesTheDiskAtClose) {
    const std::string text(100'000, 'x');
    auto stream = manager::getInstance()->open("big.bin", "wb", nullptr, 10);
    stream->write_buffer(text.data(), static_cast<int>(text.size()));
    // The stream is still open, so there is no file to read yet.
    EXPECT_EQ(manager::open("big.bin", "rb"), nullptr);
    EXPECT_TRUE(manager::close(std::move(stream)));
    EXPECT_EQ(manager::open("big.bin", "rb")->text(), text);
}

TEST_F(FileManager, AFailedWriteIsReported) {
    std::filesystem::create_directory(saves.path("taken"));
    EXPECT_FALSE(manager::close(manager::open("taken", "wb")));
}

TEST_F(FileManager, ResourcesComeFirstAndEmptyFilesDoNotCount) {
    assets.write("both", "packaged");
    saves.write("both", "written");
    assets.write("hollow", "");
    EXPECT_EQ(manager::open("both", "rb")->text(), "packaged");
    EXPECT_EQ(manager::open("hollow", "rb"), nullptr);
    saves.write("hollow", "written");
    EXPECT_EQ(manager::open("hollow", "rb")->text(), "written");

    assets.write("broken.zip", "PK\3\4 and nothing more");
    // When an archive is named, it takes the place of the loose assets: the damaged one yields
    // nothing, and the saved copy is found instead of the packaged one.
    EXPECT_EQ(manager::open("both", "rb", nullptr, 0, "broken.zip")->text(), "written");
    EXPECT_EQ(manager::open("absent", "rb", nullptr, 0, "broken.zip"), nullptr);
}

TEST_F(FileManager, AKeyEnciphersWholeBlocks) {
    auto stream = manager::open("secret", "wb", "key");
    stream->write_buffer("ten bytes!", 10);
    ASSERT_TRUE(manager::close(std::move(stream)));
    const std::string onDisk(manager::open("secret", "rb")->text());
    EXPECT_EQ(onDisk, manager::cryptData("ten bytes!", "key"));
    EXPECT_EQ(manager::open("secret", "rb", "key")->text(), "ten bytes!\0\0\0\0\0\0"s);

    saves.write("cut", onDisk.substr(0, 11));
    // Eleven bytes are not whole blocks, but the file still opens with its full length.
    EXPECT_EQ(manager::open("cut", "rb", "key")->length(), 11u);
    EXPECT_TRUE(manager::close(manager::open("nothing", "wb", "key")));
    EXPECT_EQ(std::filesystem::file_size(saves.path("nothing")), 0u);
}

TEST_F(FileManager, IsDifferenceIsTrueForEqualContents) {
    assets.write("a", "123456789");
    saves.write("b", "123456789");
    saves.write("c", "123456780");
    EXPECT_TRUE(isDifference("a", "b"));
    EXPECT_TRUE(isDifference("a", 0xCBF43926));
    EXPECT_FALSE(isDifference("a", "c"));
    // Two missing files do not count as equal.
    EXPECT_FALSE(isDifference("absent", "absent"));
}

}  // namespace
}  // namespace frw::file
