/*
 * Draws strokes and taps in small rooms and checks where Mippo ends up and what the things on his
 * way do to him. A typical test plays a room, leads him with a stroke, runs the game until a flag
 * such as hidden, inOil or tubeCode changes, and then compares positions in cells. Tests that hold
 * the finger down talk to the driver directly and convert cells to window positions through
 * worldLayer. The last ones cover cards, stars and the restart, which concern the level as a
 * whole.
 */
#include "maze/MazeFixture.h"
#include "services/Services.h"
#include "ui/GameoverScene.h"

namespace mippo {
namespace {

using Path = MazeTest;
using Things = MazeTest;

TEST_F(Path, StopsAtWallsAndSnapsToCheese) {
    play({"      #  ", "M     # @", "   @  # E"});
    // The stroke passes one cell above the cheese at (4, 1) and goes on through the wall in column
    // 7. He has to pick up the cheese and then stop in column 6.
    lead({at(4, 2), at(9, 2)});
    ASSERT_TRUE(runUntilStill());
    EXPECT_EQ(mouse().bigCheeseEaten, 1);
    EXPECT_NEAR(mouse().getPosition().x, at(6, 2).x, 5);
    EXPECT_THAT(driver.spriteFrames(), testing::Not(testing::Contains("Waypoint.png")));
}

TEST_F(Path, LeadsMippoAwayWhenARoundedLegHasLeftHimInAWall) {
    play({"      @", " M     ", "      E"});
    lead({at(1, 2.5f)});
    ASSERT_TRUE(runUntilStill());
    // Makes sure that the first stroke really left him in a wall cell, as the second would prove
    // nothing otherwise.
    ASSERT_TRUE(level().tiledMap->isWallAt(mouse().getPosition()));
    lead({at(4, 2)});
    ASSERT_TRUE(runUntilStill());
    EXPECT_LT(mouse().getPosition().distanceTo(at(4, 2)), 6);
}

TEST_F(Path, LeadsMippoOutOfAHideoutByTheWallOnceTheFingerLifts) {
    play({"M      @", "        ", "  V    E"});
    lead({at(3, 1)});
    ASSERT_TRUE(driver.runUntil([&] { return mouse().hidden; }));
    ASSERT_TRUE(level().tiledMap->isWallAt(mouse().getPosition()));

    // The driver touches window positions, so the cell has to be converted.
    const Vec2 away = level().worldLayer->toWorld(at(5, 2));
    driver.touchDown(away);
    // A held finger alone must not bring him out; the way is walked after the release below.
    driver.wait(1);
    EXPECT_TRUE(mouse().hidden);
    driver.touchUp(away);
    driver.wait(3);
    EXPECT_FALSE(mouse().hidden);
    EXPECT_GT(mouse().getPosition().x, at(4.5f, 0).x);
}

TEST_F(Path, DoesNotCutThroughAWallToAFingerThatMovedOnDuringASlide) {
    play({"            @", "             ", "#########    ", "             ", "M  %         ", "            E"});
    const auto inWindow = [&](float column, float row) { return level().worldLayer->toWorld(at(column, row)); };
    driver.touchDown(inWindow(4, 2));
    ASSERT_TRUE(driver.runUntil([&] { return mouse().inOil; }));
    // The finger goes round the open end of the wall, which fills columns 1 to 9 of row 4, while
    // the slide keeps Mippo from following.
    for (const Vec2 corner : {inWindow(11.5f, 2.5f), inWindow(11.5f, 5.5f), inWindow(5, 5.5f)}) {
        driver.touchMove(corner);
        driver.step(10);
    }
    ASSERT_TRUE(driver.runUntil([&] { return !mouse().inOil; }));
    // The finger is now straight above him, beyond the wall. A direct line would take him through
    // row 4, so his height is watched for 4 seconds.
    driver.touchMove(inWindow(4, 5.5f));
    EXPECT_FALSE(driver.runUntil([&] { return mouse().getPosition().y > at(0, 4.5f).y; }, 4));
}

TEST_F(Path, IsWalkedAtTheSpeedOfTheFloorAndThePepper) {
    play({"M     ~~~~~~ P               ", "############################@", "############################E"});
    lead({at(28, 3)});
    // Waits until he has passed the column, then takes the longest of ten frames, so that one
    // shorter step does not lower the result. At 60 frames a second, 110 is about 1.83 a frame.
    // Calls must go from left to right, because he does not come back.
    const auto speedFrom = [&](float column) {
        EXPECT_TRUE(driver.runUntil([&] { return mouse().getPosition().x > at(column, 0).x; }));
        float longestStep = 0;
        for (int frame = 0; frame < 10; ++frame) {
            driver.step();
            longestStep = std::max(longestStep, mouse().getPosition().x - mouse().previousPosition->x);
        }
        return longestStep * 60;
    };
    EXPECT_NEAR(speedFrom(4), 110, 1);
    // Column 8 lies on the slow floor of columns 7 to 12, and column 16 comes after the pepper in
    // column 14.
    EXPECT_NEAR(speedFrom(8), 80, 1);
    EXPECT_NEAR(speedFrom(16), 220, 1);
}

TEST_F(Path, AFarTouchPansAndAStrokeBringsTheCameraBack) {
    play({std::string(25, ' ') + "M" + std::string(30, ' ') + "@E"});
    const float home = level().worldLayer->x();
    // Begins far from Mippo, so it moves the view by the 200 units of the drag and leaves him in
    // place.
    driver.drag(0.3f, {{900, 500}, {700, 500}});
    driver.step();
    EXPECT_NEAR(level().worldLayer->x(), home - 200, 1);
    EXPECT_EQ(mouse().getPosition(), at(26, 1));

    lead({at(30, 1)});
    driver.wait(3);
    // The stroke has to undo the panning: his own origin ends up in the middle of the window.
    EXPECT_NEAR(mouse().mainNode->toWorld({}).x, windowSize().width / 2, 1);
}

TEST_F(Things, ATubeLetsMippoOutAtTheTappedOneOfItsColour) {
    play({
        "#########   #####",
        "1   M  ##   ##  2",
        "##########1#####E",
        "#################",
        "##########1######",
        "#########   #####",
        "######### @ #####",
    });
    lead({at(1, 6)});
    ASSERT_TRUE(driver.runUntil([&] { return mouse().tubeCode == ObjectCode::GreenTube; }));
    // The tube in column 17 has another colour, so the tap must leave him inside.
    hand().tap(at(17, 6));
    EXPECT_FALSE(mouse().mainNode->isVisible());

    hand().tap(at(11, 3));
    // He comes out two cells beyond the tube, on its open side: below it here, and above it for
    // the tube in row 5.
    EXPECT_EQ(mouse().getPosition(), at(11, 1));
    EXPECT_TRUE(mouse().mainNode->isVisible());
    for (const auto& item : level().items) EXPECT_TRUE(!isTube(item->objectCode) || item->mainShown);

    // The two tubes in the middle wall are within reach of one tap.
    lead({at(11, 3)});
    ASSERT_TRUE(driver.runUntil([&] { return mouse().tubeCode == ObjectCode::GreenTube; }));
    hand().tap(at(11, 5));
    EXPECT_EQ(mouse().getPosition(), at(11, 7));
}

TEST_F(Things, AStrokePassesTheTubeMippoHasJustComeOutOfButALaterOneDoesNot) {
    play({
        "M  @       ",
        "           ",
        "##1####1#3#",
        "           ",
        "           ",
        "          E",
    });
    lead({at(3, 5), at(3, 4)});
    ASSERT_TRUE(driver.runUntil([&] { return mouse().tubeCode == ObjectCode::GreenTube; }));
    // He went in at column 3 and now leaves by the other green tube, which puts him at (8, 2)
    // beneath it.
    hand().tap(at(8, 4));
    ASSERT_EQ(mouse().getPosition(), at(8, 2));

    // Near enough to the tubes to catch a stroke, too far for them to catch his feet.
    const Items& tube = **std::ranges::find(level().items, at(8, 4), [](const auto& item) { return item->position(); });
    // Halfway between the two reaches below the tube: within the stroke's, outside that of his
    // feet.
    const float below = at(0, 4).y - (mouse().pathSampler.snapReach(tube) + tube.touchReach(mouse())) / 2;
    lead({{at(8, 0).x, below}, {at(5, 0).x, below}});
    ASSERT_TRUE(runUntilStill());
    EXPECT_EQ(mouse().tubeCode, ObjectCode::None);
    EXPECT_LT(mouse().getPosition().distanceTo({at(5, 0).x, below}), 6);

    // Once that stroke is done, the tube is one like any other: the next stroke back past it ends there, before
    // the red tube further on, and takes him in.
    lead({{at(8, 0).x, below}, {at(10, 0).x, below}});
    EXPECT_TRUE(tube.pathMarked);
    EXPECT_TRUE(driver.runUntil([&] { return mouse().tubeCode != ObjectCode::None; }));
    EXPECT_EQ(mouse().tubeCode, ObjectCode::GreenTube);
}

TEST_F(Things, OilSendsMippoSlidingAndDeafToStrokes) {
    play({"        @", "         ", "         ", "         ", "M   %    ", "         ", "         ", "        E"});
    lead({at(8, 4)});
    ASSERT_TRUE(driver.runUntil([&] { return mouse().inOil; }));
    const Vec2 start = mouse().getPosition();
    const Vec2 end = mouse().targetPoint.value();
    // Drawn backwards in the middle of the slide. He must still reach the target noted before,
    // three cells or 96 units from the start.
    lead({at(2, 4)});
    ASSERT_TRUE(driver.runUntil([&] { return !mouse().inOil; }));
    EXPECT_LT(mouse().getPosition().distanceTo(end), 0.3f);
    EXPECT_NEAR(start.distanceTo(end), 96, 0.1f);
}

TEST_F(Things, AStrokeThatOutlastsASlideDoesNotLeadThroughWalls) {
    play({"              @", "               ", "############   ", "               ", " M             ",
          "              E"});
    const auto inWindow = [&](Vec2 point) { return level().worldLayer->toWorld(point); };
    driver.touchDown(inWindow(at(3, 2)));
    // Starts the slide by hand, since the room has no oil. The finger is already down and is not
    // lifted until the test ends.
    mouse().isInOil(90);
    for (const Vec2 corner : {at(14, 2), at(14, 6), at(4, 6)}) {
        driver.step();
        driver.touchMove(inWindow(corner));
    }
    ASSERT_TRUE(mouse().inOil);
    ASSERT_TRUE(runUntilStill());

    // The slide is over, but the same touch goes on. The finger is above the wall of row 4 and
    // Mippo below it, so he must stay below.
    driver.touchMove(inWindow(at(3, 6)));
    ASSERT_TRUE(runUntilStill());
    EXPECT_LT(mouse().getPosition().y, at(0, 4).y);
}

TEST_F(Things, TrapsAndHolesKillUnlessHeWearsTheHatAndArrowsNever) {
    // In the third row, one hat has to last for both the trap and the hole.
    const std::pair<const char*, bool> kills[] = {
        {"M   X  ", true}, {"M   O  ", true}, {"M A XO ", false}, {"M   <  ", false}};
    for (const auto& [row, deadly] : kills) {
        play({row, "#######", "@E#####"});
        lead({at(7, 3)});
        // Six cells are 192 units, under 2 seconds at 110 a second, so 5 seconds are enough for
        // the harmless rows to show that nothing happens.
        EXPECT_EQ(driver.runUntil([&] { return mouse().dying; }, 5), deadly) << row;
    }
}

TEST_F(Things, SpikesKillOnlyWhileUpAlsoBetweenBlinks) {
    play({"M +  @E"});
    lead({at(3, 1)});
    const double start = driver.seconds();
    ASSERT_TRUE(driver.runUntil([&] { return mouse().dying; }));
    EXPECT_NEAR(driver.seconds() - start, 5.9 - 0.7, 0.15) << "the move-in and the stroke took the rest";

    play({"M *  @E"});
    Items& spikes = *level().items.at(1);
    // Picks a frame in which the spikes are armed but their picture is blinked off, because danger
    // must follow the flag and not what is visible.
    ASSERT_TRUE(driver.runUntil([&] { return spikes.armed && !spikes.mainSprite->isVisible(); }));
    mouse().mainNode->setPosition(spikes.position());
    driver.step();
    EXPECT_TRUE(mouse().dying);
}

TEST_F(Things, AClockAndABigCheeseTakenTogetherBothCount) {
    play({"M  T@  @E"});
    // Moves the clock onto the cheese in column 5 and Mippo after it, so that both are touched at
    // once.
    level().items.at(2)->itemNode->setPosition(at(5, 1));
    mouse().mainNode->setPosition(at(5, 1));
    driver.step(2);
    // The level starts with 240 seconds, so the clock has added 60.
    EXPECT_EQ(maze().getRealTime(), 300);
    EXPECT_EQ(maze().getCurrentTolen(), 1);
    EXPECT_EQ(maze().getCurrentScore(), 5);
    EXPECT_LT(level().timeBonusLabel->position().distanceTo(mouse().mainNode->toWorld({})), 40)
        << "at the clock's corner";
}

TEST_F(Things, ALetterIsEitherThereWithItsPictureOrNotAtAll) {
    // Both words must be stored before the room is built, as the letters are placed then.
    store.set(keys::kSearchWord, "mouse");
    store.set(keys::kFoundWord, "mo");
    play({"M#@E" + std::string(60, 'L')});
    // Leaves out the first and last items, which are the room's cheese and exit. Some of the 60
    // letters must be there and some not, whatever chance decides.
    const auto letters = std::span(level().items).subspan(1, level().items.size() - 2);
    EXPECT_THAT(letters.size(), testing::AllOf(testing::Gt(0u), testing::Lt(60u)));
    for (const auto& letter : letters) EXPECT_THAT(letter->mainSprite->frameName(), testing::StartsWith("dice_"));
}

TEST_F(Things, StarsAreForLeavingForAllCheeseAndForTime) {
    struct Case {
        Sketch room;
        float dawdleSeconds;
        int stars;
    };
    // The small cheese in column 9 is walled off in every room, so the second star does not depend
    // on it. What differs is the other one, on the way or walled off as well. Waiting 245 seconds
    // outlasts the 240 of the countdown and costs one star.
    const Case cases[] = {
        {{"M. @  E#."}, 0, 3}, {{"M. @  E#."}, 245, 2}, {{".#M@  E#."}, 0, 2}, {{".#M@  E#."}, 245, 1}};
    for (const auto& [room, dawdleSeconds, stars] : cases) {
        play(room);
        driver.wait(dawdleSeconds);
        lead({at(7, 1)});
        driver.waitForScene("GameoverScene");
        EXPECT_EQ(driver.find<GameoverScene>()->starCount, stars) << room.front() << dawdleSeconds;
    }
}

TEST_F(MazeTest, CardsChangeWhatIsPlacedAndHowFastItMoves) {
    const Sketch room = {"M#@E#.........", "#####XXXXXXXXX", "#####Z  R  C G"};
    play(room);
    // Without cards, six of the nine marked places get a small cheese. They count as items too,
    // next to the big cheese, the exit and the nine traps.
    EXPECT_EQ(level().smallCheeseTotal, 6);
    EXPECT_EQ(level().items.size(), 2u + 6 + 9);

    const int faster = choose(Card::FasterMouse);
    const int slower = choose(Card::SlowerChasers);
    const int slowerRobots = choose(Card::SlowerRobots);
    const int seconds = choose(Card::ExtraTime);
    choose(Card::MoreSmallCheese);
    choose(Card::FewerTraps);
    play(room);
    EXPECT_THAT(level().smallCheeseTotal, testing::AllOf(testing::Gt(6), testing::Le(9)));
    EXPECT_LT(level().items.size(), 2u + level().smallCheeseTotal + 9);
    EXPECT_EQ(mouse().speedPercent, faster);
    EXPECT_EQ(level().bigCat->speedPercent, -slower);
    // Both slowing cards add up for a robot, while the cat above is slowed by the general one
    // alone.
    EXPECT_EQ(level().robots.at(0)->speedPercent, -slower - slowerRobots);
    EXPECT_EQ(maze().getRealTime(), 240 + seconds);

    // The power must be at least 2, as the trap and the cat both have to go.
    ASSERT_GT(choose(Card::FewerEnemies), 1);
    play({"M#@E#X Z"});
    EXPECT_EQ(level().items.size(), 2u);
    EXPECT_EQ(level().bigCat, nullptr) << "he goes when there is nothing else left to remove";
}

TEST_F(MazeTest, TheRestartEventPutsEverythingBack) {
    play({"M  @     #       ", "        E#aR Z  b"});
    lead({at(6, 2)});
    driver.wait(6);
    // Proves that the room really changed before the restart, so that the checks below have
    // something to undo.
    ASSERT_TRUE(mouse().exitOpen);
    stage().send(events::kRestartGame);

    EXPECT_EQ(mouse().getPosition(), at(1, 2));
    EXPECT_EQ(level().robots.at(0)->getPosition(), at(12, 1));
    EXPECT_EQ(level().bigCat->getPosition(), at(14, 1));
    EXPECT_FALSE(level().items.front()->isTaken());
    EXPECT_TRUE(level().exitItem->mainShown);
    EXPECT_EQ(maze().getCurrentScore(), 0);
    // The extra tenth lets the third tick fall. From a full 240 that leaves 237, while an old
    // countdown still running would take more.
    driver.wait(3.1f);
    EXPECT_EQ(maze().getRealTime(), 237);
}

}  // namespace
}  // namespace mippo
