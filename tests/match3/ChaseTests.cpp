/*
 * Plays a whole chase level in the running game and checks the parts around the board: the score
 * as Mippo's lead, the food thrown at Zorv, pausing, and how a level ends. The setup starts the
 * level over the menu and waits for the board to accept input. The tests then go on by swaps,
 * buttons or waiting, and look at the score, the stars and the scenes left on the stage.
 */
#include "match3/Match3Scene.h"
#include "playtest/match3/BoardText.h"
#include "playtest/match3/Player.h"
#include "services/Services.h"
#include "support/Fixtures.h"
#include "ui/GameoverScene.h"

namespace mippo {
namespace {

class Chase : public GameTest {
protected:
    /// Node 100, where Mippo drifts back by 2 points a second.
    static constexpr LevelId kLevel = 10104;

    // The level lies over the menu, as it does when the map has started it.
    void SetUp() override {
        driver.waitForScene("MenuScene");
        stage().push(make<Scene>());
        driver.startLevel(kLevel);
        level = driver.find<Match3Scene>();
        ASSERT_TRUE(driver.runUntil([this] { return level->board().acceptsInput(); }, 30));
    }

    // Needs a board with a move left, since the result of the search is used unchecked.
    void makeAMove() { playtest::dragSwap(driver, level->board(), *playtest::bestSwap(level->board())); }
    static int cheese() { return wallet::balance(Currency::Cheese); }

    // A reference of its own, so that the score can be read after the level has left the stage.
    Ref<Match3Scene> level;
};

// Five seconds cost 20 of the score, and a wave of 500 points adds 100, a fifth. The tolerance of
// 4 leaves room for the drift during the last 0.6 s.
TEST_F(Chase, MippoDriftsBackAndWavesPushHimAhead) {
    const int atStart = level->score();
    driver.wait(5);
    EXPECT_NEAR(level->score(), atStart - 20, 1);
    EXPECT_FALSE(level->incScore(500));
    driver.wait(0.6f);
    EXPECT_NEAR(level->score(), atStart - 20 + 100, 4);
}

TEST_F(Chase, EveryExplodedFoodIsThrownAtZorv) {
    playtest::layOut(level->board(), {". . 1 . 1", "@ 1 . 2 ."});
    playtest::dragSwap(driver, level->board(), {{0, 0}, {1, 0}});
    driver.wait(0.5f);
    std::vector<std::string> frames;
    for (const Sprite* sprite : driver.findAll<Sprite>()) frames.emplace_back(sprite->frameName());
    // The dragged 1, the two others of its hue and the colour bomb itself make four.
    EXPECT_EQ(std::ranges::count(frames, "throw1.png"), 4);
    EXPECT_THAT(frames, testing::Contains(testing::StartsWith("zorv_hit_")));
}

TEST_F(Chase, AWinPaysByTheScoreAndLeavesNoLevelBehind) {
    const int before = cheese();
    script("autoplay");
    EXPECT_TRUE(driver.find<GameoverScene>()->won);
    EXPECT_EQ(Utils::getStarsForLevel(kLevel), 3);
    // One cheese for each 40 points of the final score, rounded down.
    const int pay = level->score() / 40;
    EXPECT_NEAR(cheese() - before, pay, 3);
    // The menu and the result; the level has been replaced.
    EXPECT_EQ(stage().sceneCount(), 2);
}

TEST_F(Chase, ALostLevelNeverComesBackToReportAWin) {
    // Without a move, the drift alone brings the score down to 0.
    driver.waitForScene("GameoverScene", 100);
    EXPECT_FALSE(driver.find<GameoverScene>()->won);
    EXPECT_EQ(level->score(), 0);

    // Backing out of the replay must not uncover the lost level.
    utils().startLevel(kLevel, scene(), false);
    driver.waitForScene("Match3Scene");
    driver.back();
    driver.wait(3);
    EXPECT_EQ(driver.sceneName(), "MenuScene");
    EXPECT_EQ(Utils::getStarsForLevel(kLevel), 0);
}

TEST_F(Chase, PauseStopsMippoButNotTheCascade) {
    makeAMove();
    driver.press("button_pause");
    const int score = level->score();
    ASSERT_TRUE(driver.runUntil([this] { return level->board().acceptsInput(); }, 30));
    // Waves go on behind the pause, but their points are held back until the game continues, and
    // the drift stands still.
    EXPECT_EQ(level->score(), score);
    driver.press("Continue");
    driver.wait(0.3f);
    EXPECT_GT(level->score(), score);
}

TEST_F(Chase, AbandoningInMidCascadeAsksForNoUnloadedPicture) {
    makeAMove();
    driver.press("button_pause");
    // Still within the cascade that the move has started, so the level is left while its board is
    // busy.
    driver.wait(0.45f);
    driver.press("button_abort");
    driver.wait(3);
    EXPECT_EQ(driver.sceneName(), "MenuScene");
}

TEST_F(Chase, AResultWaitsForTheHelpPagesToClose) {
    driver.press("button_pause");
    driver.wait(0.5f);
    driver.press("button_help");
    level->showGameOver({.won = true, .stars = 3});
    // A second result must not replace the first, which was a win.
    level->showGameOver({});
    driver.wait(2);
    EXPECT_EQ(driver.sceneName(), "HelpScene");

    driver.back();
    // The result appears once the help is closed, and takes the place of both the level and the
    // pause over it.
    driver.waitForScene("GameoverScene");
    EXPECT_TRUE(driver.find<GameoverScene>()->won);
    EXPECT_EQ(stage().sceneCount(), 2);
}

}  // namespace
}  // namespace mippo
