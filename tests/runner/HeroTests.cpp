/*
 * Drives the hero through launched levels with simulated strokes, stepped frames and collision
 * events sent by hand, then checks his state, height and lives, the world's speed and what the end
 * of a run books. A test starts a run, usually with startClear, so that the level's own obstacles
 * stay out of reach and the ones it puts decide the outcome. A touch sends the collision event for
 * an obstacle 5000 ahead, so a hit needs no approach. Cards are chosen before the start, because
 * they count for the coming level.
 */
#include "runner/RunFixture.h"
#include "runner/scenery/RunnerBackgroundQelFloor.h"
#include "ui/GameoverScene.h"
#include "ui/alerts/ReviveAlert.h"

namespace mippo {
namespace {

class HeroTest : public RunTest {
protected:
    // Returns once he runs again, so that a following move or hit does not fall into his recovery.
    void loseLife() {
        touch("Hole");
        untilState(HeroState::Running);
    }
    // Brings the count to exactly one first, whatever it was: with 3 lives left it adds -2. The
    // hole then takes the last one and the revival is offered.
    void die() {
        runnerHud().addLives(1 - lives());
        touch("Hole");
        driver.waitFor<ReviveAlert>();
        driver.wait(0.5f);
    }
    GameoverScene& results() {
        // The wait has to come first: find gives null while there is no such scene, and the result
        // is dereferenced at once.
        driver.waitForScene("GameoverScene");
        return *driver.find<GameoverScene>();
    }
};

// A stroke needs length, a clear main direction and speed. 9 up is a jump and 8 is not; (40, 30)
// leans to the right and sprints, while (50, 50) leans nowhere and does nothing. 90 up would be
// long enough, but 1.1 seconds is too slow.
TEST_F(HeroTest, TouchesBecomeMoves) {
    const struct {
        Vec2 stroke;
        float seconds;
        HeroState state;
    } cases[] = {
        {{0, 9}, 0.1f, HeroState::Jumping},     {{30, -40}, 0.1f, HeroState::Sliding},
        {{40, 30}, 0.1f, HeroState::Sprinting}, {{0, 8}, 0.1f, HeroState::Running},
        {{50, 50}, 0.1f, HeroState::Running},   {{-50, 0}, 0.1f, HeroState::Running},
        {{0, 90}, 1.1f, HeroState::Running},
    };
    startClear();
    for (const auto& [stroke, seconds, state] : cases) {
        driver.drag(seconds, {{500, 300}, Vec2{500, 300} + stroke});
        EXPECT_EQ(hero().state, state) << stroke.x << ", " << stroke.y;
        // Lets the move run out, so that the next stroke again starts from the ground.
        untilState(HeroState::Running);
    }
}

TEST_F(HeroTest, AJumpLastsASecondAndTheLastSwipeInTheAirFollowsIt) {
    startClear();
    float highest = 0;
    driver.afterEachFrame([&] { highest = std::max(highest, hero().y()); });
    perform(RunnerMove::Jump);
    const double takeOff = driver.seconds();
    // Two swipes in the air, of which the later one wins: he has to land sliding, not sprinting.
    perform(RunnerMove::Sprint);
    perform(RunnerMove::Slide);
    until([] { return !hero().isAirborne(); });
    // The callback holds a reference to a local, so it is taken off before that goes out of scope.
    driver.afterEachFrame({});

    EXPECT_NEAR(driver.seconds() - takeOff, 1, 0.05);
    EXPECT_NEAR(highest - RunnerVod::kGroundY, 62.5, 3);
    EXPECT_EQ(hero().state, HeroState::Sliding);
}

TEST_F(HeroTest, ASwipeWhileHeRunsInIsNeverDoneOnALaterLanding) {
    const Vec2 thumb{500, 300};
    for (const HeroState early : {HeroState::Entering, HeroState::Settling}) {
        for (const Vec2 stroke : {Vec2{0, 90}, Vec2{90, 0}, Vec2{0, -90}}) {
            start(kHouse);
            // Done by hand instead of with startClear, which would wait until the run has started
            // and so miss both early states.
            course().layOutRun(1e6f);
            untilState(early);
            // Quicker than a hand, so that it falls in the few frames that he settles for.
            driver.touchDown(thumb);
            driver.touchUp(thumb + stroke);
            until([] { return course().started; });
            // Holds the starting state and then an entry for each change, so a swipe that was kept
            // would show up as an extra Sliding, Sprinting or Jumping.
            std::vector<HeroState> states{hero().state};
            driver.afterEachFrame([&] {
                if (states.back() != hero().state) states.push_back(hero().state);
            });
            perform(RunnerMove::Jump);
            // Long enough for the jump of about a second, the landing and whatever a kept swipe
            // would set off after it.
            driver.wait(2.5f);
            driver.afterEachFrame({});
            using enum HeroState;
            EXPECT_EQ(states, std::vector({Running, Jumping, Falling, Running}))
                << static_cast<int>(early) << ": " << stroke.x << ", " << stroke.y;
        }
    }
}

TEST_F(HeroTest, ASprintEndsByItselfOrWithAHit) {
    startClear();
    const float usual = runnerData().GetCurrentSpeed();
    perform(RunnerMove::Sprint);
    EXPECT_GT(runnerData().GetCurrentSpeed(), usual);
    driver.wait(1.3f);
    // Compared exactly: the old speed has to be restored, not just approached.
    EXPECT_EQ(runnerData().GetCurrentSpeed(), usual);

    perform(RunnerMove::Sprint);
    touch("Hole");
    EXPECT_EQ(runnerData().GetCurrentSpeed(), usual);
    // Two separate values are at work. The hit ends the sprint's extra speed and also brings the
    // world's factor to 0, from where it has to be back at 1 within 1.1 seconds.
    EXPECT_EQ(worldSpeed(), 0);
    until([] { return worldSpeed() == 1; }, 1.1f);
}

TEST_F(HeroTest, HeRunsAlongATableAndDropsFromItsEnd) {
    startClear();
    RunnerObstacle &first = put("WalkableTableStart", 400), &last = put("WalkableTableEnd", 600);
    // The pieces are put one by one, so the link from the start of the table to its end is made
    // here.
    first.nextPiece = &last;
    RunnerPlayer player(driver, 1);
    while (last.x() > RunnerVod::kRunX) player.step();
    EXPECT_EQ(hero().y(), last.getHeightWalkable() + 1);
    EXPECT_EQ(hero().state, HeroState::Running);

    // He has to drop by himself once the end has gone by, and neither the table nor the drop may
    // cost a life.
    until([&] { return last.isDestroyed(); });
    EXPECT_EQ(hero().y(), RunnerVod::kGroundY);
    EXPECT_EQ(lives(), kRunnerLives);
}

TEST_F(HeroTest, AHitEndsAStumble) {
    startClear();
    touch("Banana");
    driver.step(5);
    // Without a stumble under way the rest would prove nothing, hence the assertion that stops the
    // test.
    ASSERT_TRUE(hero().stumbling);
    loseLife();
    perform(RunnerMove::Jump);
    EXPECT_EQ(hero().state, HeroState::Jumping);
}

TEST_F(HeroTest, TheWorldStaysStoppedBehindADeadHeroWhateverRampWasUnderWay) {
    for (const int framesBetweenHits : {0, 10}) {
        startClear();
        // Leaves two of the three lives, so that the second hole is the deadly one. With 0 frames
        // both hits come together; with 10 the second one falls into the world's recovery from the
        // first.
        runnerHud().addLives(-1);
        touch("Hole");
        driver.step(framesBetweenHits);
        touch("Hole");
        driver.waitFor<ReviveAlert>();
        EXPECT_EQ(worldSpeed(), 0) << framesBetweenHits;
    }
}

TEST_F(HeroTest, TheGoalStopsTheWorldAlsoJustAfterAHit) {
    startClear();
    touch("Hole");
    // Takes far more off the distance left than there is, so the goal is reached while the world
    // is still recovering from the hit.
    runnerHud().timer().addTimer(-1e6f);
    driver.wait(1);
    EXPECT_EQ(worldSpeed(), 0);
    EXPECT_EQ(results().starCount, 1);
}

TEST_F(HeroTest, FreeHitsComeFromTheObstaclesOwnCardsFirstAndThenTheGeneralOne) {
    choose(Card::OilFreeHit, 1);
    choose(Card::WaterFreeHit, 1);
    choose(Card::HoleFreeHit, 2);
    choose(Card::AnyFreeHit, 1);
    startClear();
    // The chosen powers add up to 1 + 1 + 2 + 1 = 5, as many as the touches here. Nothing is left
    // for the banana after them, which makes him stumble, nor for the trap, which takes the lives
    // from 3 to 2.
    for (const char* tag : {"Banana", "Banana", "Hole", "Trap", "Hole"}) {
        touch(tag);
        ASSERT_EQ(hero().state, HeroState::Running) << tag;
    }
    touch("Banana");
    EXPECT_TRUE(hero().stumbling);
    touch("Trap");
    EXPECT_EQ(lives(), 2);
}

TEST_F(HeroTest, TheMissileTakesTheLastLifeWithoutEndingTheRun) {
    startClear();
    runnerHud().addLives(-2);
    // A collision without an obstacle is how the missile's hit arrives. It takes the one life
    // left, and he still gets up: having 0 lives does not by itself make him dead.
    RunnerGameEvent::EventVodCollidedWithObject.send(nullptr);
    untilState(HeroState::Running);
    EXPECT_EQ(lives(), 0);
    EXPECT_FALSE(hero().dead);
}

TEST_F(HeroTest, ARevivedHeroIsSafeForThreeSecondsAndStillTakesCheeseWhileHeBlinks) {
    startClear();
    die();
    driver.tap(*driver.find<ReviveAlert>()->priceButton);
    untilState(HeroState::Running);
    EXPECT_EQ(store.get(keys::kDiamonds), keys::kDiamonds.fallback - 6);
    EXPECT_EQ(worldSpeed(), 1);
    EXPECT_TRUE(touch("Box").wasHit);
    EXPECT_EQ(lives(), 1);

    until([] { return !hero().isVisible(); });
    // Put right on him in a frame in which he is hidden. The assertion after the step makes sure
    // that the cheese was taken while he was still hidden.
    put("*", 0, 5);
    driver.step();
    ASSERT_FALSE(hero().isVisible());
    EXPECT_EQ(runnerHud().getCoins(), kCoinsPerCheese);

    driver.wait(1.1f);
    EXPECT_TRUE(hero().isVisible());
    touch("Hole");
    EXPECT_TRUE(hero().dead);
}

TEST_F(HeroTest, APaidRevivalSurvivesATableThatHeBrushesWhileComingRound) {
    startClear();
    RunnerObstacle& table = put("WalkableTableStart", 300);
    die();
    driver.tap(*driver.find<ReviveAlert>()->priceButton);
    EXPECT_EQ(driver.find<ReviveAlert>(), nullptr);
    // Moves the table that was put before his death to just in front of him, so that it reaches
    // him while he is getting up.
    table.scrollX = RunnerVod::kRunX + 60;
    driver.wait(1);
    // Shows that they did meet; otherwise the two checks below would hold for no reason.
    ASSERT_TRUE(table.collided);
    EXPECT_FALSE(hero().dead);
    EXPECT_EQ(lives(), 1);
}

TEST_F(HeroTest, GivingUpLosesAndBooksTheGoalOnce) {
    startClear();
    const int metres = static_cast<int>(runnerHud().timer().getInitialTimer() / 100);
    die();
    // The pause alert goes over the offer, and leaves it working.
    script("background\nforeground\nwait 0.5\npress Continue\nwait 0.5\npress Give up");
    // Ends the run a second time before the scene has changed. The metres in the store must still
    // be those of one goal, not of two.
    hero().EndGame();
    EXPECT_FALSE(results().won);
    EXPECT_EQ(store.get(keys::kMeters), metres);
    EXPECT_EQ(audio::playingMusic(), "LOSE.mp3");
}

TEST_F(HeroTest, AHoleInTheFloorLosesTheRunWithoutAnOffer) {
    startClear();
    // The run is lost through the floor itself, so all lives are still there and no revival is
    // offered.
    driver.find<RunnerBackgroundQelFloor>()->createEmpty();
    until([] { return stage().isChangingScene(); });
    EXPECT_EQ(lives(), kRunnerLives);
    EXPECT_FALSE(results().won);
}

TEST_F(HeroTest, AWinPaysCheeseBonusCoinsAndTheCardForEachStar) {
    choose(Card::CheesePerStar, 4);
    startClear();
    runnerHud().addCoins(30);
    runnerHud().addBonusCoins(10);
    runnerHud().timer().addTimer(-1e6f);
    EXPECT_EQ(results().starCount, 2);
    // 30 coins + 10 bonus coins + 4 for each of the 2 stars = 48.
    EXPECT_EQ(store.get(keys::kCheese), keys::kCheese.fallback + 48);
}

}  // namespace
}  // namespace mippo
