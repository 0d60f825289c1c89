/*
 * Runs file lookup, range reads, zip reading and writing against real files in a temporary folder.
 * The fixture makes two of its subfolders the search paths, so a bare name is looked up in "first"
 * and then "second", while a full path names one file directly. Archives are built with minizip
 * itself, so reading is tested on input that the reader did not make.
 */
#include <minizip/zip.h>

#include <filesystem>

#include "engine/io/Files.h"
#include "support/Fixtures.h"

namespace mippo {
namespace {

class FilesTest : public testing::Test {
protected:
    // The folder is declared below but already exists here, since members are built before the
    // constructor's body runs.
    FilesTest() { files::setSearchPaths({folder.path("first"), folder.path("second")}); }

    void writeZip(const std::string& name, const char* entry, const std::string& content, int method) const {
        zipFile zip = zipOpen(folder.write(name, "").c_str(), APPEND_STATUS_CREATE);
        zipOpenNewFileInZip(zip, entry, nullptr, nullptr, 0, nullptr, 0, nullptr, method, Z_DEFAULT_COMPRESSION);
        zipWriteInFileInZip(zip, content.data(), content.size());
        // Closing the archive also finishes the entry still open in it.
        zipClose(zip, nullptr);
    }

    TempFolder folder;
};

TEST_F(FilesTest, TheFirstSearchPathWithTheFileWins) {
    folder.write("first/both", "1");
    folder.write("second/both", "2");
    // Makes "first/late" a folder, which the search must pass over to reach the file in "second".
    folder.write("first/late/a-folder-is-no-file", "");
    folder.write("second/late", "");
    EXPECT_EQ(files::readText("both"), "1");
    EXPECT_EQ(files::readText("late"), "");
    EXPECT_EQ(files::readText(folder.path("second/both")), "2");
    for (const std::string& absent : {std::string("absent"), std::string(), folder.path("first")}) {
        EXPECT_FALSE(files::exists(absent)) << absent;
        EXPECT_EQ(files::read(absent), std::nullopt) << absent;
    }
}

TEST_F(FilesTest, ARangeNeverReachesOutsideTheFile) {
    folder.write("first/digits", "0123456789");
    // An end past the file is cut to its size, so 8 to 1L << 60 gives "89"; a negative begin gives
    // nothing, not "012".
    const std::tuple<long, long, std::string_view> cases[] = {
        {2, 5, "234"}, {8, 1L << 60, "89"}, {20, 30, ""}, {5, 2, ""}, {-1, 3, ""},
    };
    for (const auto& [begin, end, expected] : cases) {
        EXPECT_EQ(asText(files::readRange("digits", begin, end)), expected) << begin << " to " << end;
    }
}

TEST_F(FilesTest, ZipEntriesComeWholeOrNotAtAll) {
    const std::string cheese(100000, 'c');
    writeZip("second/packed.zip", "larder/cheese", cheese, Z_DEFLATED);
    EXPECT_EQ(asText(files::readZipEntry("packed.zip", "larder/cheese").value()), cheese);
    EXPECT_EQ(files::readZipEntry("packed.zip", "larder/cat"), std::nullopt);
    EXPECT_EQ(files::readZipEntry("absent.zip", "larder/cheese"), std::nullopt);

    writeZip("first/plain.zip", "cheese", cheese, 0);
    std::string archive = files::readText("plain.zip").value();
    // The entry is stored unpacked and fills nearly the whole archive, so the middle byte is one
    // of its own: the sizes still agree and only the checksum can tell.
    archive[archive.size() / 2] = 'x';
    folder.write("first/plain.zip", archive);
    EXPECT_EQ(files::readZipEntry("plain.zip", "cheese"), std::nullopt);
}

TEST_F(FilesTest, WritingReplacesOrFailsAndLeavesNoDraft) {
    const std::string path = folder.path("made/deep/file");
    EXPECT_TRUE(files::write(path, asBytes("a longer text")));
    // Shorter than the first text, so a write over the old bytes without cutting them off would
    // leave a tail.
    EXPECT_TRUE(files::write(path, asBytes("short")));
    EXPECT_EQ(files::readText(path), "short");
    EXPECT_FALSE(files::write(folder.path("made/deep"), asBytes("over a folder")));
    // Counts "deep" and "file"; a draft left by either the good writes or the failed one would
    // make three.
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder.path("made")), {}), 2);
}

}  // namespace
}  // namespace mippo
