/*
 * Plays one small maze and several levels of the game, and checks how pausing and hints act on the
 * clock and on movement. The Pausing tests bring up the pause alert at different moments and use
 * two checks in turn: that clock, chaser and Mippo hold still, then that the clock ticks once a
 * second and the chaser moves. The Hints tests start levels by number and look at where the arrow
 * points, at the countdown and at the shade.
 */
#include "maze/MazeFixture.h"
#include "ui/alerts/PauseAlert.h"
#include "ui/alerts/TutorialAlert.h"

namespace mippo {
namespace {

class Pausing : public MazeTest {
protected:
    Pausing() { play({"M  @          #                ", "             E#aZ             b"}); }

    /// For longer than any of the level's own timers, with the pause alert over all else.
    void expectPlayStands() {
        // Comes before the positions are noted, so that what still moves in this one step is not
        // counted against the pause.
        driver.step();
        const Vec2 zorv = chaser().getPosition();
        const Vec2 mippo = mouse().getPosition();
        EXPECT_EQ(ticksIn(5), 0);
        EXPECT_EQ(chaser().getPosition(), zorv);
        EXPECT_EQ(mouse().getPosition(), mippo);
        EXPECT_TRUE(chaser().bodySprite->isPaused());
        EXPECT_EQ(maze().children().back().get(), PauseAlert::shownOn(maze()));
    }

    void expectPlayGoesOn() {
        const Vec2 zorv = chaser().getPosition();
        // The tenth over four seconds leaves room for the fourth tick, while two countdowns at
        // once would give about eight. Mippo is not compared, as OutlastsTheShade gives him no way
        // to walk.
        EXPECT_EQ(ticksIn(4.1f), 4);
        EXPECT_NE(chaser().getPosition(), zorv);
    }
};

TEST_F(Pausing, ByButtonBackKeyOrBackgroundStopsEverythingUntilContinued) {
    for (const char* way : {"press button_pause", "back", "background\nforeground"}) {
        SCOPED_TRACE(way);
        lead({at(1, 1), at(1, 2), at(1, 1), at(1, 2)});
        script(way);
        expectPlayStands();
        driver.press("Continue");
        expectPlayGoesOn();
    }
}

TEST_F(Pausing, OutlastsTheShade) {
    driver.back();
    expectPlayStands();
    driver.back();
    expectPlayGoesOn();
}

TEST_F(Pausing, BrieflyUnderTheShadeStartsNoSecondCountdown) {
    script("back\nwait 0.3\nback");
    ASSERT_TRUE(driver.runUntil([&] { return !level().shading->isVisible(); }));
    expectPlayGoesOn();
}

TEST_F(Pausing, OutlastsTheOpeningExit) {
    lead({at(9, 2)});
    ASSERT_TRUE(driver.runUntil([&] { return level().halted; }));
    driver.back();
    expectPlayStands();
    driver.back();
    expectPlayGoesOn();
}

TEST_F(MazeTest, TheCountdownBlinksThenRunsOnInRed) {
    play({"M#@E"});
    const Label& clock = *maze().gui.timeLabel;
    EXPECT_EQ(clock.text(), "4:00");
    ASSERT_TRUE(driver.runUntil([&] { return !clock.isVisible(); }, 300));
    EXPECT_EQ(clock.text(), "0:30");
    // The label first hides at 0:30. Half a minute later the clock is at zero, and from there it
    // counts up: 30.5 and 5 more seconds make 35.5, which reads as 0:05 past zero.
    driver.wait(30.5f);
    EXPECT_FALSE(driver.runUntil([&] { return !clock.isVisible(); }, 5));
    EXPECT_EQ(clock.text(), "0:05");
    EXPECT_EQ(clock.colour(), colour::kRed);
}

class Hints : public GameTest {
protected:
    GameScene& start(LevelId level) {
        driver.startLevel(level);
        return driver.waitFor<GameScene>();
    }

    /// Leads Mippo until a hint interrupts.
    void walk(GameScene& maze, const std::vector<GridCell>& corners) {
        // Needs a hint on show. It must be gone after the half second, or the wait for the next
        // hint would end at once on this one.
        driver.tap(*maze.tutorialAlert->closeItem);
        driver.wait(0.5f);
        const GameManager& level = *maze.gameManager;
        std::vector<Vec2> stroke{level.mouse->mainNode->toWorld({})};
        for (const GridCell cell : corners) stroke.push_back(level.worldLayer->toWorld(level.tiledMap->centreOf(cell)));
        driver.drag(1, stroke);
        ASSERT_TRUE(driver.runUntil([&] { return maze.tutorialAlert != nullptr; }, 20));
        driver.wait(0.5f);
    }

    void expectArrowAt(const Items& item, const GameScene& maze) {
        const Vec2 target = item.itemNode->toWorld({});
        const Node& arrow = *maze.tutorialAlert->container->children().back();
        const Vec2 tip = arrow.parent()->toWorld(arrow.position());
        EXPECT_LT(tip.distanceTo(target), 20);
        EXPECT_FALSE(maze.tutorialAlert->box->worldBounds().contains(target));
    }
};

TEST_F(Hints, PointAtBothTubesAndLeaveOneCountdown) {
    GameScene& maze = start(1032);
    const auto& tubes = maze.gameManager->tutorialTubes;
    expectArrowAt(*tubes.at(0), maze);

    const GridCell lower = maze.gameManager->tiledMap->cellAt(tubes.at(1)->position());
    walk(maze, {lower + kStepRight * 2, lower});
    expectArrowAt(*tubes.at(1), maze);
    driver.tap(*maze.tutorialAlert->closeItem);
    // A countdown started by each of the two hints would take ten off in the next five seconds.
    const int seconds = maze.getRealTime();
    driver.wait(5);
    EXPECT_EQ(maze.getRealTime(), seconds - 5);
}

TEST_F(Hints, WaitUnderThePauseAlert) {
    GameScene& maze = start(1012);
    script("back\nwait 0.5\npress Continue\nwait 5");
    EXPECT_FALSE(maze.showsPauseAlert());
    EXPECT_NE(maze.tutorialAlert, nullptr);
    // The hint is still up after the pause, so five seconds later the clock has not moved.
    EXPECT_EQ(maze.getRealTime(), 300);
}

TEST_F(Hints, TheShadeLeavesMippoInTheLight) {
    for (const LevelId level : {2012, 12102}) {
        const GameManager& manager = *start(level).gameManager;
        const Vec2 mippo = manager.mouse->bodySprite->worldBounds().centre();
        EXPECT_LT(manager.shading->childOfType<Sprite>()->worldBounds().centre().distanceTo(mippo), 12) << level;
    }
}

}  // namespace
}  // namespace mippo
