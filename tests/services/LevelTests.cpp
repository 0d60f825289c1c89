/*
 * Checks the arithmetic of level ids, the saving of stars, the order of levels along the road with
 * its buildings, and which screen a level opens. An id is the world times 1000, plus the number in
 * the world times 10, plus a mode digit, so 1053 is world 1, level 5, a building. Tests place
 * buildings with build, save stars to mark levels as done, and ask utils() what comes next.
 * Started levels end up as lines in the global roadsTaken, which the tests compare.
 */
#include "services/RoadsTaken.h"
#include "services/ServicesFixture.h"

namespace mippo {
namespace {

using enum LevelMode;
using testing::ElementsAre;

class Levels : public ServicesFixture {
protected:
    // The list is global and would otherwise still hold the roads of an earlier test.
    Levels() { roadsTaken.clear(); }

    /// Puts a row of buildings beside the road, from node `first` on.
    static void build(int first, std::vector<LevelMode> kinds) {
        // Each node of the row stores the row's last node beside its own kind. build(5, {Runner,
        // Chest, Match3}) gives nodes 5, 6 and 7 the end 7.
        for (size_t i = 0; i < kinds.size(); ++i) {
            utils().mapAltPath[first + i] = first + static_cast<int>(kinds.size()) - 1;
            utils().mapNodeKind[first + i] = kinds[i];
        }
    }

    // The temporary that holds the new node lives until the full expression ends, so the node
    // outlasts the startLevel call.
    LevelMode start(LevelId id, bool backToMenu = false) { return utils().startLevel(id, *make<Node>(), backToMenu); }
};

TEST_F(Levels, IdsTellTheirWorldNumberModeAndNode) {
    EXPECT_EQ(Utils::getLevelIndex(1012), 1);
    // Worlds have ten levels: 12102 is the tenth of world 12, so its index is 11 * 10 + 10 = 120.
    // Going back, node 11 becomes the first level of world 2.
    EXPECT_EQ(Utils::getLevelIndex(12102), 120);
    EXPECT_EQ(Utils::getLevelNum(3053), 5);
    EXPECT_EQ(Utils::getLevelMode(3053), Building);
    EXPECT_EQ(Utils::levelAt(10, Maze), 1102);
    EXPECT_EQ(Utils::levelAt(11, Maze), 2012);

    for (const LevelId id : {11102, 12009, 12013, 12023}) EXPECT_TRUE(Utils::levelReady(id)) << id;
    for (const LevelId id : {12010, 12012, 12033}) EXPECT_FALSE(Utils::levelReady(id)) << id;
    EXPECT_TRUE(Utils::hasShop(1052));
    EXPECT_FALSE(Utils::hasShop(1042));
    EXPECT_FALSE(Utils::hasShop(1053));
}

TEST_F(Levels, TheBestResultIsSavedUnderBothLayouts) {
    EXPECT_EQ(Utils::setStarsForLevel(2032, 3), 3);
    EXPECT_EQ(Utils::setStarsForLevel(2032, 2), 3);
    EXPECT_EQ(onDisk(keys::Number{"saved_level_2032_stars"}), 3);
    // The second layout numbers levels from 0, so the third level of world 2 is lv2 there.
    EXPECT_EQ(onDisk(keys::Number{"World_2_lv2"}), 3);
    EXPECT_EQ(Utils::getStarsForLevel(2033), 0);
}

TEST_F(Levels, StarsOfOlderSavesCarryOver) {
    // Reading the stars also copies them to the newer key, as the flushed value shows.
    store.setText("World_1_lv0", "2");
    EXPECT_EQ(Utils::getStarsForLevel(1012), 2);
    EXPECT_EQ(onDisk(keys::stars(1012)), 2);

    // Stars under mode digit 1 of the same level count for the Maze level too, and a later, worse
    // result does not lower them.
    store.set(keys::stars(1021), 3);
    EXPECT_EQ(Utils::getStarsForLevel(1022), 3);
    EXPECT_EQ(Utils::setStarsForLevel(1022, 1), 3);
}

TEST_F(Levels, ProgressCountsEveryLevel) {
    for (int node = 1; node <= kLevelCount; ++node) {
        // With the first node - 1 levels done, the furthest level is node. After the last one it
        // stays at 120 and does not point past the end.
        ASSERT_EQ(Utils::getMaxLevel(Maze), node);
        store.set(keys::stars(Utils::levelAt(node, Maze)), 3);
    }
    EXPECT_EQ(Utils::getMaxLevel(Maze), 120);
    EXPECT_EQ(Utils::getNumStars(3), 360);
    EXPECT_EQ(Utils::getNumStars(1), 0);
}

TEST_F(Levels, NextFollowsARowOfBuildingsAndReturnsToTheRoad) {
    build(5, {Runner, Chest, Match3});
    // From the road at 4 the path enters the row at 5, runs through 6 and 7, and returns to road
    // level 5, the one it had not yet visited. 1052 then leads to 1062, not into the row again.
    // The last steps keep the mode digit across worlds.
    const std::pair<LevelId, LevelId> steps[] = {{1042, 1053}, {1053, 1063}, {1063, 1073}, {1073, 1052},
                                                 {1052, 1062}, {1102, 2012}, {1101, 2011}, {12102, 13012}};
    for (const auto& [from, to] : steps) EXPECT_EQ(utils().getNextLevelId(from), to) << from;
}

TEST_F(Levels, NextNeverLeadsToAnOpenedChest) {
    build(5, {Runner, Chest});
    build(9, {Chest});
    EXPECT_EQ(utils().getNextLevelId(1082), 1093);

    // Three stars mark a chest as opened. The row now ends after 1053, and 1082 goes straight to
    // road level 9.
    Utils::setStarsForLevel(1063, 3);
    Utils::setStarsForLevel(1093, 3);
    EXPECT_EQ(utils().getNextLevelId(1053), 1052);
    EXPECT_EQ(utils().getNextLevelId(1082), 1092);
}

TEST_F(Levels, ABuildingOpensOnceTheOneBeforeItIsDone) {
    build(5, {Runner, Match3});
    // Node 1 has no building, and the answer is still true.
    EXPECT_TRUE(utils().playableAltLevel(1));
    EXPECT_FALSE(utils().playableAltLevel(5));

    Utils::setStarsForLevel(1042, 1);
    Utils::setStarsForLevel(1052, 1);
    EXPECT_TRUE(utils().playableAltLevel(5));
    EXPECT_FALSE(utils().playableAltLevel(6));

    Utils::setStarsForLevel(1053, 1);
    EXPECT_TRUE(utils().playableAltLevel(6));
    // Node 5 has a star, but it is a Runner level and not a chest, so no bonus counts as
    // collected.
    EXPECT_FALSE(utils().bonusAlreadyCollected(5));
}

TEST_F(Levels, StartTakesTheRoadOfTheLevelsKind) {
    build(5, {Runner, Match3});
    EXPECT_EQ(start(1012), Maze);
    // Node 2 was given no building, so its building id falls back to the maze.
    EXPECT_EQ(start(1023), Maze);
    EXPECT_EQ(start(1063), Match3);
    EXPECT_EQ(utils().currentMusic, "");
    EXPECT_EQ(start(1053), Runner);

    EXPECT_THAT(roadsTaken, ElementsAre("maze 1012", "maze 1023", "match3 1063", "runner"));
    EXPECT_EQ(utils().currentMusic, "ING1.mp3");
    EXPECT_EQ(onDisk(keys::kCurLevel), 1053);
    EXPECT_EQ(onDisk(keys::kLastLevel), 1053);
}

TEST_F(Levels, AChestRaisesACardUntilNoneIsLeft) {
    writeCards("770\t2\t1\t-\tHourglass\t25\t10\ticon.png\t0\n");
    build(5, {Chest, Chest});
    Utils::setCardLevel(770, 4);

    EXPECT_EQ(start(1053, true), Chest);
    EXPECT_EQ(start(1063), Chest);

    // The first chest takes the card from 4 to 5, the highest level. The second finds no card to
    // raise and still gives its diamond.
    EXPECT_THAT(roadsTaken, ElementsAre("chest of 1 diamond, to the menu, card 770 at level 5", "chest of 1 diamond"));
    EXPECT_EQ(onDisk(keys::cardLevel(770)), 5);
    EXPECT_EQ(store.text("saved_card_level_-1"), std::nullopt);
    EXPECT_EQ(onDisk(keys::stars(1063)), 3);
    EXPECT_TRUE(utils().bonusAlreadyCollected(6));
}

}  // namespace
}  // namespace mippo
