/*
 * Checks that level files are read correctly and that damaged ones are turned down without harm to
 * the player's progress. Good files come from gridFileOf, and withNumber or replaceFile then
 * spoils one spot at a time, so each refusal has one cause. The first tests load a TiledMap
 * directly; the MazeTest ones start the whole level and look at the scene, the log and the count
 * of bad resources. The last test lays out single room pieces and needs no files.
 */
#include "maze/MazeFixture.h"
#include "maze/level/LevelPicture.h"
#include "services/Services.h"

namespace mippo {
namespace {

const Sketch kRoom = {
    "M . X@",
    "a~b  c",
    "  .  E",
};

// Overwrites four bytes, lowest first, in the byte order gridFileOf writes. The file is taken by
// value, so the good one stays intact for the next case, and at() throws if the offset runs past
// the end.
Bytes withNumber(Bytes file, std::size_t offset, int number) {
    for (int i = 0; i < 4; ++i) file.at(offset + i) = static_cast<std::uint8_t>(number >> 8 * i);
    return file;
}

TEST(GridFile, CountsRowsFromTheBottomAndJoinsRouteGroups) {
    TiledMap map;
    ASSERT_TRUE(map.load(gridFileOf(kRoom), "room"));
    // The file stores the top row first, so rows are turned over on loading: M is in file row 1 of
    // 5 and lands in row 5 - 1 - 1 = 3.
    EXPECT_EQ(map.mouseStart->cell(), (GridCell{1, 3}));
    ASSERT_EQ(map.cheeses.size(), 2u);
    EXPECT_EQ(map.cheeses[1]->cell(), (GridCell{3, 1}));
    EXPECT_EQ(map.nodeAt({2, 2})->walkType, WalkType::Slow);
    EXPECT_THAT(map.nodeAt({0, 0})->neighbours,
                testing::ElementsAre(map.nodeAt({1, 0}), map.nodeAt({1, 1}), map.nodeAt({0, 1})));

    // The file names b twice, as the end of one leg and the start of the next, yet it must become
    // one waypoint linked both ways.
    ASSERT_EQ(map.waypoints.size(), 3u);
    EXPECT_EQ(map.waypoints[1]->position(), Vec2(96, 64));
    EXPECT_THAT(map.waypoints[1]->links, testing::ElementsAre(map.waypoints[0], map.waypoints[2]));
}

TEST(GridFile, IsRefusedWhenShortOrInconsistent) {
    const LogCapture log;
    const Bytes good = gridFileOf(kRoom);
    // Tries every length short of the whole file, so a cut inside the header, a cell or a route is
    // covered.
    for (std::size_t length = 0; length < good.size(); ++length) {
        EXPECT_FALSE(TiledMap().load(ByteView(good).first(length), "short")) << length;
    }
    // Offsets 8, 12 and 16 are width, height and cell size, and the first cell's column is at 24.
    // The grid is 8 wide, so column 8 is just outside, and column 1 repeats the next cell. The
    // last waypoint's row sits 24 bytes before the end, ahead of five closing numbers.
    const std::pair<const char*, Bytes> cases[] = {
        {"endless columns", withNumber(good, 8, INT_MAX)},
        {"negative rows", withNumber(good, 12, -5)},
        {"cells of no size", withNumber(good, 16, 0)},
        {"a cell outside", withNumber(good, 24, 8)},
        {"a cell twice", withNumber(good, 24, 1)},
        {"a waypoint outside", withNumber(good, good.size() - 24, -1)},
        {"a negative text", withNumber(good, good.size() - 4, -1)},
        {"no exit", gridFileOf({"M"})},
        {"no Mippo", gridFileOf({"E"})},
    };
    for (const auto& [name, file] : cases) {
        EXPECT_FALSE(TiledMap().load(file, name)) << name;
        EXPECT_EQ(log.count(name), 1) << name;
    }
    forgetBadResources();
}

TEST_F(MazeTest, ADamagedLevelIsNamedAndLeadsToTheMenuWithNothingLost) {
    Utils::setStarsForLevel(kLevel, 2);
    const int cheese = wallet::balance(Currency::Cheese);
    // The last picture is 150 high, but five rows of 32 need 160.
    const std::pair<std::string, std::string_view> cases[] = {
        {".mzproj", "short"},
        {".xml", "<root width='64' height='64'><layers>"},
        {".xml", "<root/>"},
        {".xml", "<root width='64' height='64'><layers><layer><sprite sprite='Nothing'/></layer></layers></root>"},
        {".xml", "<root width='256' height='150'><layers/></root>"},
    };
    for (const auto& [extension, text] : cases) {
        const LogCapture log;
        // Restores both files first, or the damage of the previous case would still be there.
        install(kRoom);
        replaceFile(extension, asBytes(text));
        driver.startLevel(kLevel);
        EXPECT_EQ(driver.sceneName(), "MenuScene") << text;
        EXPECT_EQ(log.count("classic/lev2-0" + extension), 1) << text;
        expectBadResources(1);
    }
    EXPECT_EQ(GameScene::createScene(13012), nullptr) << "a level without files";
    expectBadResources(1);
    EXPECT_EQ(Utils::getStarsForLevel(kLevel), 2);
    EXPECT_EQ(wallet::balance(Currency::Cheese), cheese);
}

TEST_F(MazeTest, CellsOfAnotherSizeThanThePictureSaysAreNamedAndTakeTheSizeOfItsCells) {
    const LogCapture log;
    install(kRoom);
    // The picture is 256 wide for 8 columns, which makes 32 a cell. Trusting the 64 would put the
    // waypoint at (192, 128).
    replaceFile(".mzproj", withNumber(gridFileOf(kRoom), 16, 64));
    driver.startLevel(kLevel);
    const TiledMap& map = *driver.waitFor<GameScene>().gameManager->tiledMap;
    EXPECT_EQ(map.tileSize, 32);
    EXPECT_EQ(map.waypoints[1]->position(), Vec2(96, 64));
    EXPECT_EQ(log.count("classic/lev2-0.mzproj"), 1);
    expectBadResources(1);
}

TEST(RoomPiece, StaysCentredHoweverItIsTurnedAndMirrored) {
    // The two low bits mirror and flags / 4 picks no turn or one of two: 6 is the second mirroring
    // with the first turn. A turned piece of 60 by 40 is 40 wide.
    for (int flags = 0; flags < 12; ++flags) {
        const RoomPiece piece{{300, 200}, (flags & 1) != 0, (flags & 2) != 0, flags / 4 == 1, flags / 4 == 2};
        const auto image = make<Node>();
        image->setSize({60, 40});
        layOutRoomPiece(*image, piece, 800);
        EXPECT_LT(image->bounds().centre().distanceTo({300, 600}), 0.01f) << flags;
        EXPECT_NEAR(image->bounds().size.width, flags < 4 ? 60 : 40, 0.01f) << flags;
    }
    const auto odd = make<Node>();
    odd->setSize({101, 51});
    layOutRoomPiece(*odd, {{200, 100}}, 800);
    // Odd sizes still land on whole units: exact halves would give 149.5 and 674.5. The height of
    // 800 turns y over, as 800 - 100 = 700 is the centre.
    EXPECT_EQ(odd->position(), Vec2(150, 675));
}

}  // namespace
}  // namespace mippo
