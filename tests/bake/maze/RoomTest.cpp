/*
 * Checks that rooms look the way they play, that furnishing is repeatable, and that the packed
 * room images decode to their drawings. The room tests use the shared builder, while packing gets
 * a workbench with a scratch cache.
 */
#include <gmock/gmock.h>
#include <png.h>

#include <span>

#include "bake/core/Files.h"
#include "bake/maze/Sample.h"
#include "maze/level/PackedImages.h"

namespace mippo::bake {
namespace {

bool covers(const Stamp& stamp, Cell cell) {
    // A cell counts as covered when its centre lies strictly inside the stamp, so a stamp that
    // merely reaches into a cell does not cover it.
    const int x = cell.x * kCellSize + kCellSize / 2, y = cell.y * kCellSize + kCellSize / 2;
    return x > stamp.left && x < stamp.left + stamp.width() && y > stamp.top && y < stamp.top + stamp.height();
}

TEST(Room, InEveryLevelWhatLooksSolidIsSolid) {
    constexpr int kWallLayer = 4;
    for (const Level& level : gameLevels()) {
        Stamps standing;
        // Layers before kWallLayer are left out, as they may lie under floor that can be walked
        // on.
        for (const Stamps& layer : std::span(level.room.layers).subspan(kWallLayer)) {
            standing.insert(standing.end(), layer.begin(), layer.end());
        }
        for (const Cell cell : level.maze.ground.cells()) {
            const bool isCovered =
                std::ranges::any_of(standing, [&](const Stamp& stamp) { return covers(stamp, cell); });
            // Exactly one of the two must hold: a floor cell is uncovered and a solid cell is
            // covered.
            ASSERT_NE(isCovered, level.maze.isFloor(cell)) << level.maze.file << " at " << cell.x << ", " << cell.y;
        }
    }
}

TEST(Room, IsFurnishedTheSameWayUntilItIsShuffled) {
    const auto picture = [](const std::string& setting) {
        return encodePictureFile(gameRooms().build(sampleWith({{11, 1, setting}}), "02-01.maze").room);
    };
    EXPECT_EQ(picture(""), picture(""));
    EXPECT_NE(picture(""), picture("shuffle: 77"));
}

TEST(PackedRoomImages, EachRangeDecodesToItsDrawing) {
    const ScratchFolder cache;
    Workbench bench({.content = MIPPO_CONTENT_DIR, .cache = cache.path()});
    const std::string packed = packRoomImages(bench);
    // The ranges in pngPos are offsets into this very string, so a different size has to stop the
    // test before they are used.
    ASSERT_EQ(packed.size(), 25'354'278);
    for (const PackedImage& row : pngPos) {
        SCOPED_TRACE(row.name);
        png_image png{.version = PNG_IMAGE_VERSION};
        ASSERT_TRUE(png_image_begin_read_from_memory(&png, &packed[row.begin], row.end - row.begin));
        // The format is set after reading the header, which fills in the image's own, and before
        // the pixels are decoded.
        png.format = PNG_FORMAT_RGBA;
        Image decoded(static_cast<int>(png.width), static_cast<int>(png.height));
        ASSERT_TRUE(png_image_finish_read(&png, nullptr, decoded.pixels.data(), 0, nullptr));
        EXPECT_EQ(png.warning_or_error, 0) << png.message;
        EXPECT_TRUE(decoded.pixels == renderFile(bench, roomImageSource(row.name)).pixels);
    }
}

TEST(PackedRoomImages, AnImageThatLeavesNoRoomForItsPaddingIsRefused) {
    const std::string png = encodePng(Image(4, 4));
    // A PNG chunk takes at least 12 bytes: 4 each for length, type and checksum. Padding of 11
    // bytes cannot be written as one.
    EXPECT_EQ(padPng(png, png.size() + 12, {"a.svg"}).size(), png.size() + 12);
    EXPECT_THROW(padPng(png, png.size() + 11, {"a.svg"}), Error);
    EXPECT_THROW(padPng(png, png.size() - 1, {"a.svg"}), Error);
}

}  // namespace
}  // namespace mippo::bake
