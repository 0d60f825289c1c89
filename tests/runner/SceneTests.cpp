/*
 * Plays runs as a whole and checks what holds or frees them, what the lessons teach and what a
 * scene leaves behind. Pauses and menus go through the driver's script, moves through perform, and
 * the freeze of a lesson is read from a shared flag that a pause must not clear. Later tests use
 * the scenery, the bonuses and the swipe channels directly. Most tests depend on timing, so they
 * wait for a condition or a fixed stretch before they look.
 */
#include "runner/RunFixture.h"
#include "runner/RunnerScene.h"
#include "runner/hud/HintHand.h"
#include "runner/obstacles/RunnerBonus.h"
#include "runner/scenery/RunnerBackgroundManager.h"
#include "ui/GameoverScene.h"
#include "ui/alerts/PauseAlert.h"

namespace mippo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class SceneTest : public RunTest {
protected:
    // Static, so that it can be handed to until as a condition by itself.
    static bool frozen() { return utils().isTutorialFreeze(); }
    /// Whether the hero's picture and the obstacles stay as they are for a while.
    bool standsStill() {
        // Compares the position of the course's last child and the hero's current picture, so
        // movement in either one counts. The course must have a child at this point.
        const auto look = [] { return std::pair{course().children().back()->x(), hero().sprite->frame().get()}; };
        const auto before = look();
        driver.wait(0.3f);
        return look() == before;
    }
    // Counts them instead of finding one, so that a second alert on top of the first is noticed.
    int pauseAlerts() { return static_cast<int>(driver.findAll<PauseAlert>().size()); }
};

TEST_F(SceneTest, EveryWayOfPausingHoldsTheRunAndEveryWayBackFreesIt) {
    startClear();
    // Going to the background twice must still leave a single alert, which one press then closes.
    for (const auto& [pause, resume] : {std::pair{"press button_pause", "press Continue"},
                                        {"back", "back"},
                                        {"background\nforeground\nbackground\nforeground", "press box_quit"}}) {
        SCOPED_TRACE(pause);
        script(pause);
        EXPECT_TRUE(standsStill());
        EXPECT_EQ(pauseAlerts(), 1);
        script(resume);
        EXPECT_FALSE(standsStill());
        EXPECT_EQ(pauseAlerts(), 0);
    }
}

TEST_F(SceneTest, ALessonsFreezeOutlastsAPauseAndEndsOnlyWithItsGesture) {
    start(lesson::kFirst);
    until([] { return course().started; });
    perform(RunnerMove::Jump);
    // Before the freeze the lesson turns the jump down, and tells the player to wait.
    EXPECT_EQ(hero().state, HeroState::Running);
    EXPECT_THAT(driver.texts(), Contains("Wait"));

    until(frozen);
    EXPECT_THAT(driver.texts(), Contains(HasSubstr("Swipe up")));
    for (const char* pause : {"back", "press button_pause", "background\nforeground"}) {
        // The second back closes the pause alert. The run must then still stand, because the
        // lesson's own freeze is not over.
        script(std::string(pause) + "\nwait 0.5\nback\nwait 0.5");
        EXPECT_EQ(pauseAlerts(), 0) << pause;
        EXPECT_TRUE(standsStill()) << pause;
    }
    // Neither of these is the gesture that was asked for, so the freeze has to outlast both.
    perform(RunnerMove::Slide);
    perform(RunnerMove::Sprint);
    EXPECT_TRUE(frozen());
    perform(RunnerMove::Jump);
    EXPECT_EQ(hero().state, HeroState::Jumping);
    EXPECT_FALSE(standsStill());
}

TEST_F(SceneTest, ALessonAbandonedInItsFreezeLeavesNothingBehind) {
    start(lesson::kFirst);
    until(frozen);
    script("back\nwait 0.5\npress button_abort");
    driver.waitForScene("MenuScene");
    // From here until the next start there is no hero, so hero() must not be called.
    EXPECT_EQ(RunnerVod::getInstance(), nullptr);

    start(lesson::kFirst);
    // A flag left over from the abandoned lesson would show here, before any obstacle has come
    // near.
    EXPECT_FALSE(frozen());
    until(frozen);
    EXPECT_THAT(driver.texts(), Contains(HasSubstr("Swipe up")));
    // No gesture is made, so the lesson stays where it is, and the toast has to run out all the
    // same.
    driver.wait(4);
    EXPECT_THAT(driver.texts(), Not(Contains(HasSubstr("Swipe up")))) << "the toast is still paused";
}

TEST_F(SceneTest, AnObstacleStopsALessonOnceEvenIfTheHeroThenRunsIntoIt) {
    startClear(lesson::kFirst);
    // First he slides under the anvil. Then he is put back on his feet after the right move, so
    // that it hits him.
    for (const bool slidesUnder : {true, false}) {
        SCOPED_TRACE(slidesUnder);
        const RunnerObstacle& anvil = put("Anvil", 600);
        until(frozen);
        // Whatever the lesson has taught so far, the hand shows what gets him past this one, and only that will do.
        EXPECT_EQ(driver.find<HintHand>()->shown(), Gesture::SwipeDown);
        perform(RunnerMove::Jump);
        EXPECT_TRUE(frozen());
        perform(RunnerMove::Slide);
        // As when a move comes too late.
        if (!slidesUnder) hero().Run(true);
        // Three seconds without another freeze: the same anvil must not stop the lesson again,
        // whether he passed it or ran into it.
        EXPECT_FALSE(driver.runUntil(frozen, 3));
        EXPECT_EQ(anvil.frontParts.at(0)->collided, !slidesUnder);
    }
    // The second anvil did touch him, but in this lesson that costs no life.
    EXPECT_EQ(lives(), kRunnerLives);

    // A box that is already broken has nothing left to teach, so it must not stop the run.
    put("Box", 600).Hit();
    EXPECT_FALSE(driver.runUntil(frozen, 3));
}

/// A window narrower than the stretch ahead in which the lessons introduce what comes.
class NarrowSceneTest : public RunTest {
protected:
    NarrowSceneTest() : RunTest({.width = 800}) {}
};

TEST_F(NarrowSceneTest, ATapShownWhileTheLessonRunsOnIsWhereABoxThatComesCanBeBroken) {
    startClear(lesson::kThird);
    // Further ahead than the whole window is wide, so the box is still out of sight when it is
    // put.
    const RunnerObstacle& box = put("Box", 900);
    const HintHand* hand = nullptr;
    until([&] {
        // Looked up anew on every check, as the hand appears only at some point and may show
        // another gesture first.
        hand = driver.find<HintHand>();
        return hand && hand->shown() == Gesture::Tap;
    });
    // A player taps where the finger is, now and then, on the window, until the box is gone or has reached him.
    const Rect window{{}, windowSize()};
    // The last condition ends the loop even if the box goes by without being hit or touching him.
    while (!box.wasHit && !box.collided && box.worldPosition.x > 0) {
        // Worked out again for every tap, because the finger moves while the lesson runs on.
        const Vec2 tip = hand->toWorld(HintHand::kFingertip);
        // A player can't tap outside the window, so a hint out there would be of no use to him.
        ASSERT_TRUE(window.contains(tip)) << "the finger is off the window, at " << tip.x << ", " << tip.y;
        driver.tap(tip);
        driver.wait(0.25f);
    }
    EXPECT_TRUE(box.wasHit);
    EXPECT_EQ(lives(), kRunnerLives);
}

TEST_F(SceneTest, ALessonDoesNotStopInMidJumpForAnObstacleRightBehindTheFirst) {
    startClear(lesson::kFirst);
    const RunnerObstacle& first = put("Hole", 600);
    put("Hole", 800);
    until(frozen);
    perform(RunnerMove::Jump);
    // Ends at whichever comes first. If the second hole, 200 further on, froze the lesson in
    // mid-jump, the first would still be right of the window's left edge and the check below would
    // fail.
    until([&] { return frozen() || first.worldPosition.x < 0; });
    EXPECT_LT(first.worldPosition.x, 0);
}

TEST_F(SceneTest, BelowTheLessonsNothingStopsOrHurts) {
    start(3);
    // No move is made at all, and still the run has to end within 90 seconds with two stars or
    // more.
    driver.waitForScene("GameoverScene", 90);
    EXPECT_GE(driver.find<GameoverScene>()->starCount, 2);
}

TEST_F(SceneTest, AfterTheLessonsAPlayerWhoDoesNothingDies) {
    for (int level = 10; level < kLevelCount; ++level) {
        start(level);
        // Walking out means that he has come through. Stopping there too reports such a level at
        // once instead of waiting out the 150 seconds.
        ASSERT_TRUE(driver.runUntil([] { return hero().dead || hero().state == HeroState::WalkingOut; }, 150));
        EXPECT_TRUE(hero().dead) << level;
    }
}

TEST_F(SceneTest, OnePatternHoldsTheLetterAndTakingItCountsForTheWordHunt) {
    start(kHouse);
    // The run is laid out bit by bit, so the counts are right only when nothing of it is pending
    // any more.
    until([] { return !course().isRunPending(); });
    EXPECT_EQ(driver.findAll<RunnerBonusLetter>().size(), 1u);
    EXPECT_EQ(std::ssize(driver.findAll<RunnerBonusCoin>()), course().coinCount());
    script("autoplay");
    EXPECT_EQ(store.get(keys::kFoundWord).size(), 1u);
}

TEST_F(SceneTest, RunsLeaveNoNodesBehind) {
    const auto nodesAfterRun = [this](int level) {
        start(level);
        driver.wait(12);
        // An empty scene takes the place of the run, so what is still counted was left behind or
        // is kept for good. The first run gives the count to compare with, and the second uses
        // another theme.
        driver.show(make<Scene>());
        return Node::liveCount();
    };
    const int first = nodesAfterRun(kHouse);
    EXPECT_EQ(nodesAfterRun(kGarden), first);
}

TEST_F(SceneTest, AStripOfNarrowPiecesEndsWhenItsPoolDoes) {
    startClear();
    const auto strip = RunnerBackgroundGenericItem::create();
    ASSERT_TRUE(strip->init({"cheese_01.png"}, 1));
    // The picture is narrow, so the strip uses up its whole pool. The same count after 600 frames
    // shows that it takes no pieces beyond that.
    EXPECT_EQ(std::ssize(strip->children()), RunnerPoolingManager::kUsualCount);

    strip->baseSpeed = 600;
    strip->speedFactor = 1;
    strip->enable();
    // Updated by hand, since the strip was not added to the scene.
    for (int frame = 0; frame < 600; ++frame) strip->update(playtest::kFrameSeconds);
    EXPECT_EQ(std::ssize(strip->children()), RunnerPoolingManager::kUsualCount);
}

TEST_F(SceneTest, SceneryObjectsKeepComingAndGoing) {
    startClear();
    const auto objects = make<RunnerScenesObjects>("target.png", *driver.find<RunnerBackgroundQelFloor>(), 1);
    // With so short a delay a new object is due almost at once, so 30 seconds bring many arrivals
    // and departures.
    objects->fixedDelay = 0.01f;
    RunnerBackgroundManager::getInstance()->getBackground()->sceneryObjects.push_back(objects);
    driver.wait(30);
    // An empty list would let the loop below pass without having checked anything.
    ASSERT_FALSE(objects->children().empty());
    for (const auto& sprite : objects->children()) EXPECT_GT(sprite->x(), -sprite->width());
}

TEST_F(SceneTest, SwipesAreAnnouncedByTheirDirection) {
    using Channel = frw::callback::manager;
    // Notes the channels in the order in which they call, so the checks below also cover that
    // order.
    struct Ear : frw::callback::listener {
        void onCallback(Channel* channel) override { heard.push_back(channel); }
        std::vector<Channel*> heard;
    } ear;
    for (Channel* channel :
         {Channel::TouchSwipeV(), Channel::TouchSwipeH(), Channel::TouchSwipeL(), Channel::TouchSwipeR()}) {
        channel->addListener(&ear);
    }
    const auto heardOf = [&](Vec2 stroke) {
        driver.drag(0.1f, {{500, 300}, Vec2{500, 300} + stroke});
        // Hands over what was heard and empties the list, so that the next stroke starts afresh.
        return std::exchange(ear.heard, {});
    };
    startClear();
    EXPECT_THAT(heardOf({-30, 100}), ElementsAre(Channel::TouchSwipeV()));
    EXPECT_THAT(heardOf({0, -100}), ElementsAre(Channel::TouchSwipeV()));
    // A sideways swipe is announced twice, first in general and then by its side. An upright one
    // has a single channel for up and down, and an even diagonal is not announced.
    EXPECT_THAT(heardOf({100, 30}), ElementsAre(Channel::TouchSwipeH(), Channel::TouchSwipeR()));
    EXPECT_THAT(heardOf({-100, -30}), ElementsAre(Channel::TouchSwipeH(), Channel::TouchSwipeL()));
    EXPECT_THAT(heardOf({100, 100}), ElementsAre());
}

}  // namespace
}  // namespace mippo
