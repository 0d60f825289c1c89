/*
 * Plays the map screen by touch, from the splash through scrolling, flicks and taps on nodes to
 * chests that open on the map itself. Progress is prepared by writing stars straight to the save,
 * and positions are read back from the map. A flick adds a tenth of a second's worth of its speed
 * to the distance dragged, which is where most of the expected positions come from.
 */
#include "playtest/screens/MapTouches.h"
#include "screens/levels/MapScene.h"
#include "screens/rewards/BonusActivation.h"
#include "support/ScreenTest.h"
#include "ui/LoadingAnim.h"
#include "ui/ToastAlert.h"

namespace mippo {
namespace {

// Looks the map up anew at each call, because open() replaces the scene and would leave a stored
// reference dangling.
class MainRoad : public ScreenTest {
protected:
    const WorldMap& map() const { return driver.find<MapScene>()->map(); }
    Vec2 placeOf(LevelId level) const { return playtest::placeOnMap(driver, level); }
    void tapLevel(LevelId level) {
        playtest::tapOnMap(driver, level);
        calmDown();
    }
};

TEST_F(MainRoad, FromTheSplashToTheMapAndOutByTouchesAlone) {
    store.set(keys::kOlderRevives, 3);
    driver.launch();
    // Launching trades the three old revives for 6 diamonds apiece: 10 + 3 * 6 = 28. The count
    // drops to 0, so another launch has nothing left to trade.
    EXPECT_EQ(std::pair(diamonds(), store.get(keys::kOlderRevives)), std::pair(28, 0));
    driver.waitForScene("MenuScene");
    EXPECT_NEAR(driver.seconds(), 3.7, 0.1);
    EXPECT_EQ(audio::playingMusic(), sounds::kMenuMusic);

    driver.wait(1);
    press("button_play");
    EXPECT_EQ(store.get(keys::kEnergy), 3);
    driver.tap(placeOf(1022));
    calmDown();
    EXPECT_TRUE(shows("You need to complete previous levels first!"));

    press("button_back");
    // The first back() on the menu asks whether to exit, and the second only takes the question
    // away.
    back();
    EXPECT_TRUE(shows("EXIT"));
    back();
    EXPECT_FALSE(shows("EXIT"));
    press("button_quit");
    EXPECT_FALSE(stage().hasEnded());
    driver.press("button_yes");
    EXPECT_TRUE(stage().hasEnded());
}

TEST_F(MainRoad, TheMapScrollsFlicksAndStopsAtItsEdges) {
    open("MapScene");
    // The map already rests at its corner, so a drag further that way must not move it.
    driver.drag(1, {{300, 300}, {700, 600}});
    EXPECT_EQ(map().position(), Vec2(0, 0));
    // 300 points a second is too slow to glide.
    driver.drag(2, {{700, 600}, {100, 300}});
    calmDown();
    EXPECT_EQ(map().position(), Vec2(-600, -300));

    driver.drag(1, {{300, 300}, {400, 300}});
    calmDown();
    EXPECT_NEAR(map().x(), -500, 1);
    // 100 points in a tenth of a second is 1000 points a second, which glides another 100: -500 +
    // 100 + 100 = -300.
    driver.drag(0.1f, {{300, 300}, {400, 300}});
    calmDown();
    EXPECT_NEAR(map().x(), -300, 20);
}

TEST_F(MainRoad, AFlickGlidesAsFarWhicheverWayItGoes) {
    open("MapScene");
    // The position that centres the map in the window, leaving room to glide in all four
    // directions without meeting an edge.
    const Vec2 middle = windowSize().centre() - Vec2{map().width(), map().height()} / 2;
    for (const Vec2 stroke : {Vec2{150, 0}, Vec2{-150, 0}, Vec2{0, 150}, Vec2{0, -150}}) {
        // The map takes its place from these keys when it opens, so they are written before each
        // open().
        store.set(keys::kLastMapX, static_cast<int>(middle.x));
        store.set(keys::kLastMapY, static_cast<int>(middle.y));
        open("MapScene");
        // Taken from the map and not from middle, whose fractions the casts above cut off.
        const Vec2 before = map().position();
        // A tenth of a second's worth of its speed, 600 points a second.
        driver.drag(0.25f, {{500, 300}, Vec2{500, 300} + stroke});
        calmDown();
        EXPECT_LT(map().position().distanceTo(before + stroke * 1.4f), 1) << stroke.x << ", " << stroke.y;
    }
}

TEST_F(MainRoad, AFlickGlidesByTheSpeedOfTheFingersLastMotion) {
    struct Case {
        std::string_view name;
        std::vector<Leg> legs;
        /// A stroke of 150 points in a tenth of a second glides 150 more; in a second, not at all.
        float strokesMoved;
    };
    // A leg is a share of the stroke and the seconds it takes. "After a turn" goes back one stroke
    // slowly and forward one quickly: the drags cancel out and only the glide of one stroke
    // remains.
    const Case cases[] = {
        {"from a standstill", {{1, 0.1f}}, 2},           {"after a rest", {{0, 0.6f}, {1, 0.1f}}, 2},
        {"after a turn", {{-1, 1}, {1, 0.1f}}, 1},       {"and then a rest", {{1, 0.1f}, {0, 0.3f}}, 1},
        {"slowly after a rest", {{0, 0.6f}, {1, 1}}, 1},
    };
    open("MapScene");
    const Vec2 middle = windowSize().centre() - Vec2{map().width(), map().height()} / 2;
    // Runs the cases with and without reports of the position while the finger rests; the glide
    // must be the same either way.
    for (const bool saysWhereWhileStill : {false, true}) {
        for (const Vec2 stroke : {Vec2{150, 0}, Vec2{-150, 0}, Vec2{0, 150}, Vec2{0, -150}}) {
            for (const Case& flick : cases) {
                store.set(keys::kLastMapX, static_cast<int>(middle.x));
                store.set(keys::kLastMapY, static_cast<int>(middle.y));
                open("MapScene");
                const Vec2 before = map().position();
                touchInLegs({500, 300}, stroke, flick.legs, saysWhereWhileStill);
                calmDown();
                EXPECT_LT(map().position().distanceTo(before + stroke * flick.strokesMoved), 1)
                    << flick.name << ", " << stroke.x << ", " << stroke.y << (saysWhereWhileStill ? ", told" : "");
            }
        }
    }
}

TEST_F(MainRoad, OnlyAShortTapOnARealNodeStartsALevel) {
    open("MapScene");
    for (const Vec2 drift : {Vec2{5, 0}, Vec2{-5, 0}, Vec2{0, 5}, Vec2{0, -5}}) {
        // Held for 0.6 seconds and moved by five points, the touch is no longer a tap, though it
        // begins and ends near the node.
        driver.drag(0.6f, {placeOf(1012), placeOf(1012) + drift});
        calmDown();
        EXPECT_EQ(driver.find<LoadingAnim>(), nullptr) << drift.x << ", " << drift.y;
    }
    // Nodes without a building must not lie in wait at the map's top-left corner.
    for (int i = 0; i < 6; ++i) driver.drag(1, {{300, 600}, {800, 50}});
    driver.tap({5, 635});
    calmDown();
    EXPECT_EQ(driver.find<LoadingAnim>(), nullptr);
    EXPECT_EQ(driver.find<ToastAlert>(), nullptr);

    tapLevel(1012);
    // A second tap while the level loads must not start it again.
    driver.tap(placeOf(1012));
    EXPECT_EQ(driver.findAll<LoadingAnim>().size(), 1u);
}

TEST_F(MainRoad, AMapThatIsUncoveredShowsTheStarsWonMeanwhile) {
    open("MapScene");
    // The shop covers the map without replacing it, so the stars are written while the map still
    // holds its old tiles.
    routes::openDiamondShop(ShopPage::Everything);
    driver.settle();
    Utils::setStarsForLevel(1052, kMaxStars);
    back();

    constexpr int kThirdStarTile = 142;
    TileMap& tiles = *driver.find<TileMap>();
    int fullMarks = 0;
    for (int column = 0; column < tiles.columns(); ++column) {
        for (int row = 0; row < tiles.rows(); ++row)
            fullMarks += tiles.layer("Type")->tileAt(column, row) == kThirdStarTile;
    }
    // One level alone has been given full stars, so one tile of this kind may show on the whole
    // map.
    EXPECT_EQ(fullMarks, 1);
}

TEST_F(MainRoad, AChestOpensOnTheMapOnceAndTheMapRemembersItsPlace) {
    open("MapScene");
    // The index in mapNodeKind is the node's number, so this is the first node that is a chest.
    const int node =
        static_cast<int>(std::ranges::find(utils().mapNodeKind, LevelMode::Chest) - utils().mapNodeKind.begin());
    for (int before = 1; before <= node; ++before) {
        Utils::setStarsForLevel(Utils::levelAt(before, LevelMode::Maze), 1);
        // On the last round the index steps back by one and writes the previous building again.
        // The chest's own node thus gets its maze star but stays unopened.
        Utils::setStarsForLevel(Utils::levelAt(before - (before == node), LevelMode::Building), 1);
    }
    const LevelId chest = Utils::levelAt(node, LevelMode::Building);
    const int levelsBefore = cardLevelsInAll();
    tapLevel(chest);
    driver.waitFor<BonusActivation>();
    // The chest pays one diamond on top of the 10 at the start, and one card level.
    EXPECT_EQ(std::pair(diamonds(), cardLevelsInAll()), std::pair(11, levelsBefore + 1));
    press("box_quit");
    tapLevel(chest);
    EXPECT_TRUE(shows("You already collect this bonus."));

    const Vec2 scroll = map().position();
    open("MapScene");
    EXPECT_LT(map().position().distanceTo(scroll), 2);
}

TEST_F(MainRoad, AChestThatLeadsToAnotherShowsItOnTheScreenThatStays) {
    open("MenuScene");
    // Makes nodes 20 and 21 chests, with the path from 20 leading to 21 and that from 21 to
    // itself, so the chain ends there.
    utils().mapNodeKind[20] = utils().mapNodeKind[21] = LevelMode::Chest;
    utils().mapAltPath[20] = utils().mapAltPath[21] = 21;
    // Level 2103 is the building at node 20, the tenth of the second world; 3013 below is the one
    // at node 21.
    utils().startLevel(2103, scene(), false);
    driver.wait(2.5f);
    press("button_skip");
    // One chest may be visible at the end, although both have paid: 10 + 1 + 1 = 12 diamonds.
    EXPECT_EQ(driver.findAll<BonusActivation>(Among::Visible).size(), 1u);
    EXPECT_EQ(std::pair(store.get(keys::kCurLevel), diamonds()), std::pair(3013, 12));
}

TEST_F(MainRoad, AfterTheEleventhWorldTheLastWorldsTwoBuildingsOpenInTurn) {
    open("MapScene");
    // Eleven worlds of ten nodes. Buildings exist only at some nodes, hence the check.
    for (int node = 1; node <= 110; ++node) {
        Utils::setStarsForLevel(Utils::levelAt(node, LevelMode::Maze), 1);
        if (utils().hasBuilding(node)) Utils::setStarsForLevel(Utils::levelAt(node, LevelMode::Building), 1);
    }
    tapLevel(12023);
    EXPECT_TRUE(shows("You need to complete previous levels first!"));
    EXPECT_EQ(utils().getNextLevelId(11102), 12013);
    tapLevel(12013);
    EXPECT_NE(driver.find<LoadingAnim>(), nullptr);

    // Opens the map afresh, so that the loading animation found next belongs to the second
    // building.
    open("MapScene");
    Utils::setStarsForLevel(12013, 1);
    tapLevel(12023);
    EXPECT_NE(driver.find<LoadingAnim>(), nullptr);
}

}  // namespace
}  // namespace mippo
