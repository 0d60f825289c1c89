// Pictures that are decoded ahead and put on the card a little at a time, and tile sets that leave the card when
// they are far from the view.

#include <chrono>
#include <filesystem>
#include <thread>

#include "DrawingFixture.h"

namespace mippo {
namespace {

// Adds to the drawing fixture a map whose two tile sets can be told apart by colour, so that one
// pixel shows which of them was drawn.
class Loading : public DrawingFixture {
protected:
    /// A map of cells of 100, `columns` wide and 4 high, whose tile sets 1 and 2 are "first.png" and "second.png",
    /// one colour each.
    TileMap* twoColourMap(int columns, const std::string& layers, Colour first, Colour second) {
        package("two.tmx",
                format(R"(<map orientation="orthogonal" width="%d" height="4" tilewidth="100" tileheight="100">
            <tileset firstgid="1" tilewidth="100" tileheight="100"><image source="first.png"/></tileset>
            <tileset firstgid="2" tilewidth="100" tileheight="100"><image source="second.png"/></tileset>%s</map>)",
                       columns, layers.c_str()));
        package("first.png", filled(100, first).encodePng());
        package("second.png", filled(100, second).encodePng());
        // Made last, when the map file and both pictures it names are packaged.
        return root->addChild(make<TileMap>("two.tmx"));
    }
};

/// Steps the background loading until it is done; it decodes on another thread.
void finishBackgroundLoading() {
    // The sleep gives the decoding thread time between steps. The limit of 10,000 steps, at least
    // two seconds of sleep, makes loading that hangs a failure and not an endless test.
    for (int step = 0; step < 10'000 && frameCache().isLoadingInBackground(); ++step) {
        frameCache().stepBackgroundLoading();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_FALSE(frameCache().isLoadingInBackground());
}

TEST_F(Loading, DecodingMemoryIsJudgedFromTheStartOfTheFile) {
    const Bytes png = painted(300, 200, [](int, int) { return kRed; }).encodePng();
    // The start of a lossless WebP of 300 by 200, with an alpha channel: its header packs the sides less one.
    Bytes webp(Image::kHeaderBytes);
    // Width less one takes the low 14 bits, height less one the next 14, and bit 28 marks the
    // alpha channel. 299 and 199 give 0x1031c12b, stored below with the lowest byte first: 2b, c1,
    // 31, 10.
    const std::uint32_t sides = (300 - 1) | (200 - 1) << 14 | 1U << 28;
    const std::uint8_t header[] = {'R',
                                   'I',
                                   'F',
                                   'F',
                                   0,
                                   0,
                                   1,
                                   0,
                                   'W',
                                   'E',
                                   'B',
                                   'P',
                                   'V',
                                   'P',
                                   '8',
                                   'L',
                                   0xf4,
                                   0xff,
                                   0,
                                   0,
                                   0x2f,
                                   static_cast<std::uint8_t>(sides),
                                   static_cast<std::uint8_t>(sides >> 8),
                                   static_cast<std::uint8_t>(sides >> 16),
                                   static_cast<std::uint8_t>(sides >> 24)};
    // The rest of the buffer stays zero, so the answer can come only from the header.
    std::ranges::copy(header, webp.begin());

    // Twice four bytes for each of 60,000 pixels: 480,000.
    constexpr std::size_t kWorking = 2 * 4 * 300 * 200;
    EXPECT_EQ(Image::decodingBytesOf(Bytes(png.begin(), png.begin() + Image::kHeaderBytes)), kWorking);
    EXPECT_EQ(Image::decodingBytesOf(webp), kWorking);
    // A PNG holds its width in bytes 16 to 19 and its height in 20 to 23, so this cut loses the
    // height, and the answer is 0.
    EXPECT_EQ(Image::decodingBytesOf(Bytes(png.begin(), png.begin() + 20)), 0U);
    EXPECT_EQ(Image::decodingBytesOf(asBytes("RIFF and then nothing of an image")), 0U);
}

TEST_F(Loading, PreloadedFileGivesWhatLoadingItDirectlyWould) {
    const Image picture = quarters(64);
    Bytes damaged = picture.encodePng();
    // Half the file keeps a good header, so the fault shows only when the pixels are decoded.
    damaged.resize(damaged.size() / 2);
    package("whole.png", picture.encodePng());
    package("damaged.png", damaged);
    package("words.png", "not a picture at all");
    const struct {
        const char* file;
        bool decodes;
    } cases[] = {{"whole.png", true}, {"damaged.png", false}, {"words.png", false}, {"missing.png", false}};
    for (const auto& c : cases) {
        // Loading follows at once, with no wait for the preload to end.
        Image::preload(c.file);
        const auto loaded = Image::load(c.file);
        EXPECT_EQ(loaded.has_value(), c.decodes) << c.file;
        if (loaded) {
            EXPECT_EQ(loaded->pixels, picture.pixels);
        }
        // Loading has to use up the preload, for good and bad files alike.
        EXPECT_FALSE(Image::isDecoding(c.file)) << c.file;
        // A file that fails counts as one bad resource, although it was both preloaded and loaded.
        expectBadResources(c.decodes ? 0 : 1);
    }
}

TEST_F(Loading, DeferredTextureGoesUpInStripsAndIsFinishedWhenDrawnEarly) {
    // Three bands of 30 rows, one for each strip put up below. The last is split into blue and
    // white, so a mix-up of left and right shows too.
    const Image picture = painted(100, 90, [](int x, int y) {
        return y < 30 ? kRed : y < 60 ? kGreen : x < 50 ? kBlue : kWhite;
    });
    const std::size_t rowBytes = sizeof(Colour) * 100;
    for (const bool drawnEarly : {false, true}) {
        auto texture = make<Texture>(
            picture, [] { return std::optional<Image>(); }, PutUpLater{});
        EXPECT_TRUE(texture->isWaiting());
        // A budget of 30 of the 90 rows: the first two calls leave rows over and return false, and
        // the third finishes.
        EXPECT_FALSE(texture->putUpSome(30 * rowBytes));
        // When drawn early, only the first 30 rows are up, and drawing has to put up the other 60
        // itself.
        if (!drawnEarly) {
            EXPECT_FALSE(texture->putUpSome(30 * rowBytes));
            EXPECT_TRUE(texture->putUpSome(30 * rowBytes));
            EXPECT_TRUE(texture->isUp());
        }
        // The source gives nothing, so what shows can only have come from the pixels it was given.
        root = make<Node>();
        place(make<Sprite>(texture), {50, 45});
        const Image seen = shoot();
        // Counted from the bottom, unlike the picture's rows.
        EXPECT_EQ(seen.at(10, 80), kRed) << drawnEarly;
        // Height 45 is row 89 - 45 = 44 of the picture, in the green band; height 10 is row 79, in
        // the last band.
        EXPECT_EQ(seen.at(10, 45), kGreen) << drawnEarly;
        EXPECT_EQ(seen.at(10, 10), kBlue) << drawnEarly;
        EXPECT_EQ(seen.at(90, 10), kWhite) << drawnEarly;
        EXPECT_FALSE(texture->isWaiting());
    }
}

TEST_F(Loading, SheetLoadedInTheBackgroundIsAddedWithoutReadingItAgain) {
    packageSheetAndMap();
    frameCache().loadInBackground("sheet.plist");
    EXPECT_TRUE(frameCache().isLoadingInBackground());
    finishBackgroundLoading();
    // Background loading only makes the sheet ready; its frames appear once addSheet is called.
    EXPECT_FALSE(frameCache().contains("quarters.png"));

    // With the picture's file gone, addSheet can succeed only with what was decoded before.
    ASSERT_TRUE(std::filesystem::remove(files::writableFolder() + "packaged/sheet.png"));
    frameCache().addSheet("sheet.plist");
    ASSERT_TRUE(frameCache().contains("quarters.png"));
    place(make<Sprite>("quarters.png"), {50, 30});
    EXPECT_EQ(shoot().at(10, 54), kRed);
}

TEST_F(Loading, SheetAddedWhileStillQueuedOrDecodingIsLoadedAtOnce) {
    packageSheetAndMap();
    // The number of steps varies how far the background loading has come when the sheet is asked
    // for.
    for (const int steps : {0, 1, 2}) {
        // Otherwise the frames of the round before would satisfy the check.
        frameCache().clear();
        frameCache().loadInBackground("sheet.plist");
        for (int step = 0; step < steps; ++step) frameCache().stepBackgroundLoading();
        frameCache().addSheet("sheet.plist");
        EXPECT_TRUE(frameCache().contains("quarters.png")) << steps;
        // Adding the sheet also has to end its background loading, or it would go on for a sheet
        // already there.
        EXPECT_FALSE(frameCache().isLoadingInBackground()) << steps;
    }
    root->addChild(make<Sprite>("quarters.png"))->setPosition({50, 30});
    EXPECT_EQ(shoot().at(10, 54), kRed);
}

TEST_F(Loading, FarTileSetsLeaveTheCardAndComeBackWhenScrolledTo) {
    // Tile set 1 covers the left end of a map 3000 wide, 2 the right end.
    std::string rows;
    for (int cell = 0; cell < 4 * 30; ++cell) {
        const int column = cell % 30;
        // Columns 0 to 4 hold tile 1, columns 25 to 29 tile 2, and those between are empty. The
        // sets thus lie at 0 to 500 and 2500 to 3000.
        rows += std::string(cell == 0 ? "" : ",") + (column < 5 ? "1" : column >= 25 ? "2" : "0");
    }
    auto* map =
        twoColourMap(30, "<layer name=\"ground\"><data encoding=\"csv\">" + rows + "</data></layer>", kGreen, kBlue);
    const TileSet& left = map->tileSets().at(0);
    const TileSet& right = map->tileSets().at(1);

    EXPECT_EQ(shoot().at(200, 200), kGreen);
    EXPECT_TRUE(left.texture->isUp());
    EXPECT_FALSE(right.texture->isUp());
    // Not waiting either: the far set has no pixels queued for the card.
    EXPECT_FALSE(right.texture->isWaiting());

    // Brings x 2800 of the map, in column 28, to x 200 of the view, and moves the left end to
    // between -2600 and -2100.
    map->setPosition({-2600, 0});
    // The first frame already has to show the tiles, with no gap while their set comes back.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(shoot().at(200, 200), kBlue) << frame;
    EXPECT_TRUE(right.texture->isUp());
    EXPECT_FALSE(left.texture->isUp());

    map->setPosition({0, 0});
    EXPECT_EQ(shoot().at(200, 200), kGreen);
}

TEST_F(Loading, TileSetsOfEveryLayerStayUpWhileInViewEvenAfterTheMapWasHidden) {
    auto* map = twoColourMap(4, R"(
        <layer name="ground"><data encoding="csv">1,1,1,1, 1,1,1,1, 1,1,1,1, 1,1,1,1</data></layer>
        <layer name="top"><data encoding="csv">0,0,0,0, 0,0,0,0, 0,0,0,0, 2,0,0,0</data></layer>)",
                             kGreen, kRed);
    // The top layer's only tile is in the first column of the last row, so it covers (50, 50),
    // while (150, 50) shows the ground. The second frame checks that the set stays up.
    for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(shoot().at(50, 50), kRed);

    // What is up is never read again, so the picture's file is not needed any more.
    ASSERT_TRUE(std::filesystem::remove(files::writableFolder() + "packaged/second.png"));
    map->setVisible(false);
    // A frame has to pass with the map hidden, or hiding it would test nothing.
    shoot();
    map->setVisible(true);
    EXPECT_EQ(shoot().at(50, 50), kRed);
    EXPECT_EQ(shoot().at(150, 50), kGreen);
    EXPECT_TRUE(map->tileSets().at(1).texture->isUp());
}

}  // namespace
}  // namespace mippo
