/*
 * Plays small rooms drawn as text and checks how the chasers search, see, patrol, hunt, catch and
 * give up. The tests advance the game through the driver and read state flags of the chaser and
 * the mouse, awaiting chasing, jumping and catching in the order a hunt goes through them. Caught
 * leads Mippo into view in its constructor, so its tests begin with the hunt about to start.
 * Dodged leaves that call to the test body, so that cards can be chosen before the level loads.
 */
#include "maze/MazeFixture.h"
#include "services/Services.h"
#include "ui/GameoverScene.h"
#include "ui/alerts/ReviveAlert.h"

namespace mippo {
namespace {

using Chasers = MazeTest;

/// Zorv strolls to the right, where Mippo can step out from behind a wall.
const Sketch kHall = {
    "              #M    ", "              #    @", "              #     ", "                    ",
    "aZ       b          ", "                    ", "                 V  ", "                   E",
};

TEST_F(Chasers, SearchKeepsAwayFromWallsAndInsideTheGrid) {
    play({
        "         #M",
        "         #@",
        "Z        #E",
    });
    Cat& cat = chaser();
    cat.findBestWay(at(9, 1));
    // Nine nodes cover columns 1 to 9, the start included. The way runs through row 2, the middle
    // one of three, at no extra length, since a diagonal step changes row and column together.
    ASSERT_EQ(cat.pathNodes.size(), 9u);
    EXPECT_EQ(cat.pathNodes[4]->cell(), (GridCell{5, 2}));

    // Lengths count the start: his own cell gives 1, the outer wall beside him gives 2. Goals
    // behind the closed column 10 or off the grid must empty the path, not leave the one from the
    // search before.
    const std::pair<Vec2, std::size_t> lengths[] = {
        {at(1, 1), 1}, {at(0, 1), 2}, {at(11, 2), 0}, {at(-3, 2), 0}, {at(5, 900), 0}};
    for (const auto& [goal, length] : lengths) {
        cat.findBestWay(goal);
        EXPECT_EQ(cat.pathNodes.size(), length) << goal.x << ", " << goal.y;
    }
    // A corner of the outer wall yields the open cell diagonally inwards, while a point far off
    // the grid comes back unchanged.
    EXPECT_EQ(cat.searchFreePos(at(12, 4), 0), at(11, 3));
    EXPECT_EQ(cat.searchFreePos(at(500, 500), 0), at(500, 500));
}

TEST_F(Chasers, TheConeIsATriangleThatWallsCut) {
    play({"Z # M#@E"});
    ConeView& cone = *chaser().cone;
    EXPECT_TRUE(cone.spans({0, -5000})) << "before its first turn";
    cone.angleIsChanged(0);
    EXPECT_TRUE(cone.spans({0, 700}));
    EXPECT_FALSE(cone.spans({0, 800}));
    // This point is 1000 away but only 1000 * cos 55 = 574 ahead, so the depth, somewhere between
    // 700 and 800, is measured along the axis and not as a radius. The next point is just 42 ahead
    // and fails by its angle.
    EXPECT_TRUE(cone.spans(heading(-55) * 1000));
    EXPECT_FALSE(cone.spans(heading(65) * 100));

    cone.angleIsChanged(90);
    EXPECT_TRUE(cone.isInsideView(at(3, 1), *level().tiledMap)) << "the wall's own cell";
    EXPECT_FALSE(cone.isInsideView(at(4, 1), *level().tiledMap));
}

TEST_F(Chasers, APatrolTurnsBackAtADeadEnd) {
    play({"aZ b  c#M#@E"});
    // He starts in column 2 and goes to a in column 1 first, then through b to c and back. Each
    // target is awaited from where the last one left him, so the order matters.
    for (const float column : {1, 4, 7, 4, 1}) {
        EXPECT_TRUE(driver.runUntil([&] { return chaser().getPosition() == at(column, 1); }, 3)) << column;
    }
}

class Caught : public MazeTest {
protected:
    // Mippo starts at (16, 8), hidden by the wall in column 15, and walks down to row 4, where
    // Zorv patrols between columns 1 and 10. The hideout used further down is at (18, 2).
    Caught() {
        play(kHall);
        driver.wait(1.5f);
        lead({at(16, 4)});
    }

    ReviveAlert& waitForOffer() {
        ReviveAlert& offer = driver.waitFor<ReviveAlert>(20);
        driver.wait(0.5f);
        return offer;
    }
};

TEST_F(Caught, AfterBeingSpottedChasedAndJumpedAtMippoCanGiveUp) {
    ASSERT_TRUE(driver.runUntil([&] { return chaser().chasing; }));
    EXPECT_EQ(audio::timesPlayed("sfx_alarm.mp3"), 1);
    ASSERT_TRUE(driver.runUntil([&] { return chaser().jumping; }, 4));
    EXPECT_NEAR(chaser().getPosition().distanceTo(mouse().getPosition()), 73, 3);
    ASSERT_TRUE(driver.runUntil([&] { return mouse().catching; }, 1));
    EXPECT_FALSE(mouse().mainNode->isVisible());

    driver.tap(*waitForOffer().mainButton);
    driver.waitForScene("GameoverScene");
    EXPECT_FALSE(driver.find<GameoverScene>()->won);
    EXPECT_EQ(Utils::getStarsForLevel(kLevel), 0);
}

TEST_F(Caught, APaidReviveStunsZorvAndAddsTwoMinutesOnOneCountdown) {
    ReviveAlert& offer = waitForOffer();
    // Balance and clock are read before the tap, as the purchase changes both.
    const int diamondsLeft = wallet::balance(Currency::Diamonds) - offer.price;
    const int seconds = maze().getRealTime();
    driver.tap(*offer.priceButton);
    driver.step(2);

    EXPECT_EQ(wallet::balance(Currency::Diamonds), diamondsLeft);
    EXPECT_EQ(maze().getRealTime(), seconds + 120);
    EXPECT_TRUE(chaser().stunned);
    EXPECT_EQ(mouse().immortalMode, Immortality::Hat);
    // A second countdown started by the revive would make this 10.
    EXPECT_EQ(ticksIn(5), 5);
    lead({at(18, 6)});
    ASSERT_TRUE(runUntilStill());
    EXPECT_LT(mouse().getPosition().distanceTo(at(18, 6)), 6);
}

TEST_F(Caught, PausingOverTheOfferNeitherDoublesNorEndsIt) {
    waitForOffer();
    // Goes through back, a trip to the background and the Continue button while the offer stands.
    // Afterwards there must still be one offer, and the clock must stand still beneath it.
    script("back\nwait 0.5\nback\nwait 0.5\nbackground\nforeground\nwait 0.5\npress Continue\nwait 0.5");
    EXPECT_EQ(driver.findAll<ReviveAlert>().size(), 1u);
    EXPECT_EQ(ticksIn(3), 0);
}

TEST_F(Caught, ItemsLeaveHimAloneSoTheLevelStillEnds) {
    ASSERT_TRUE(driver.runUntil([&] { return mouse().catching; }));
    // Sets the caught Mippo visibly on the hideout, which would hide a free one. The capture has
    // to run on to its offer all the same.
    mouse().mainNode->setPosition(at(18, 2));
    mouse().mainNode->setVisible(true);
    driver.wait(1);
    EXPECT_FALSE(mouse().hidden);
    waitForOffer();
}

TEST_F(Caught, NotWhenHeHidesInTime) {
    ASSERT_TRUE(driver.runUntil([&] { return chaser().chasing; }));
    lead({at(18, 2)});
    ASSERT_TRUE(driver.runUntil([&] { return mouse().hidden; }, 2));
    driver.step(2);
    EXPECT_TRUE(chaser().waiting);
    // An expected false runs the full 20 seconds, which gives Zorv time to stop looking around
    // before the last check.
    EXPECT_FALSE(driver.runUntil([&] { return mouse().other || mouse().catching; }, 20));
    EXPECT_FALSE(chaser().stunned || chaser().lookingAround) << "he is back on his round";
}

class Dodged : public MazeTest {
protected:
    /// Mippo waits with his back to the wall, and steps aside at the last moment.
    void dodgeByTheWall() {
        play({
            "@         ",
            "          ",
            "          ",
            " Z       M",
            "          ",
            "E         ",
        });
        // Fatal assertions need a void function and leave just this helper when they fail; the
        // calling test carries on.
        ASSERT_TRUE(driver.runUntil([&] { return chaser().jumping; }));
        // Drawn once the leap has begun: Mippo goes from (10, 3) to (10, 6), and Zorv meets the
        // outer wall in column 11.
        lead({at(10, 6)});
        ASSERT_TRUE(driver.runUntil([&] { return chaser().stunned; }, 2));
        ASSERT_FALSE(mouse().catching);
    }
};

TEST_F(Dodged, ZorvHitsTheWallAndIsStunnedForTenSeconds) {
    dodgeByTheWall();
    EXPECT_EQ(store.get(keys::kStuns), 1);
    EXPECT_FALSE(level().tiledMap->isWallAt(chaser().getPosition()));
    driver.wait(10);
    EXPECT_TRUE(chaser().stunned);
    EXPECT_TRUE(driver.runUntil([&] { return !chaser().stunned; }, 1));
}

TEST_F(Dodged, CardsPayForTheStunAndRemoveHim) {
    // Cards count for the next level loaded, so they come before the room is played.
    for (const Card card : {Card::OneCheeseStuns, Card::TwoCheeseStuns, Card::StunRemovesChaser}) choose(card);
    dodgeByTheWall();
    driver.wait(15);
    // The room has no small cheese and Mippo stays far from the big one, so the score of 3 comes
    // from the stun.
    EXPECT_EQ(maze().getCurrentScore(), 3);
    EXPECT_TRUE(chaser().outOfPlay);
    EXPECT_FALSE(chaser().bodySprite->isVisible() || chaser().impactSprite->isVisible());
}

TEST_F(Chasers, OneWhoSeesMippoButFindsNoWayGivesUp) {
    play({"Z                           M#@E"});
    EXPECT_TRUE(chaser().waiting) << "the cost of so narrow a corridor is beyond the search";
    EXPECT_EQ(mouse().other, nullptr);
    EXPECT_EQ(chaser().getPosition(), at(1, 1));
}

TEST_F(Chasers, ARobotNoticesMippoOnlyCloseByAndNeverJumps) {
    play({"@         ", "Ra       b", "E      M  "});
    ASSERT_TRUE(driver.runUntil([&] { return chaser().chasing; }));
    EXPECT_NEAR(chaser().getPosition().distanceTo(mouse().getPosition()), 73, 3);
    // Stopping at either flag keeps a jump from being missed on the way to the catch.
    EXPECT_TRUE(driver.runUntil([&] { return mouse().catching || chaser().jumping; }));
    EXPECT_FALSE(chaser().jumping);
}

TEST_F(Chasers, AGhostFreezesUnderMipposGazeAndPassesThroughWalls) {
    play({"   #      @", "G  #   M   ", "   #      E"});
    // One cell to the left turns Mippo towards the ghost, and the later stroke to the right turns
    // him away. The wall in column 4 fills all three rows, so the ghost has no way round it.
    lead({at(7, 2)});
    const Vec2 frozenAt = chaser().getPosition();
    driver.wait(3);
    EXPECT_EQ(chaser().getPosition(), frozenAt);
    lead({at(8, 2)});
    EXPECT_TRUE(driver.runUntil([&] { return mouse().catching; }));
}

}  // namespace
}  // namespace mippo
