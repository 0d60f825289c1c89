/*
 * Starts the baked mazes of one world after another, closes the hint if there is one, and watches
 * for five seconds that nothing gets hold of Mippo. Each world is a test of its own.
 */
#include "maze/GameScene.h"
#include "playtest/maze/MazeBot.h"
#include "services/Utils.h"
#include "support/Fixtures.h"
#include "ui/alerts/TutorialAlert.h"

namespace mippo {
namespace {

class SafeStart : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(SafeStart, NothingTroublesMippoForFiveSecondsInWorld) {
    for (const LevelId id : playtest::bakedMazes()) {
        if (Utils::getLevelWorld(id) != GetParam()) continue;
        driver.startLevel(id);
        const auto* maze = scene().childOfType<GameScene>();
        ASSERT_NE(maze, nullptr) << id;
        if (maze->tutorialAlert) driver.tap(*maze->tutorialAlert->closeItem);

        const Mouse& mouse = *maze->gameManager->mouse;
        const auto inTrouble = [&] { return mouse.other || mouse.catching || mouse.dying || mouse.inOil; };
        // Five quiet seconds would prove little in a level still held at its opening.
        ASSERT_FALSE(maze->gameManager->openingHold) << id;
        EXPECT_FALSE(driver.runUntil(inTrouble, 5)) << "level " << id;
    }
}

// Range leaves out its end, hence the one added.
INSTANTIATE_TEST_SUITE_P(Mazes, SafeStart, testing::Range(1, kLevelCount / kLevelsPerWorld + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace mippo
