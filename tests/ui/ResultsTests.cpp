/*
 * Checks what the results screen stores, shows and plays after a win or a loss, and where its
 * buttons and the back key lead. A test first arranges the store, then calls finish to put the
 * screen on the stage, lets time run on and compares stored values, visible text and pictures, and
 * scene names. Stored values can be checked right after finish, but what is shown needs a wait
 * first.
 */
#include "support/ScreenTest.h"
#include "ui/GameoverScene.h"

namespace mippo {
namespace {

class Results : public ScreenTest {
protected:
    // createScene receives nothing but the result, so the current level and its mode must be set
    // before the scene is made. The map is opened first to give replace a scene to swap out.
    void finish(LevelId level, const LevelResult& result) {
        open("MapScene", {}, 0);
        store.set(keys::kCurLevel, level);
        utils().currentMode = Utils::getLevelMode(level);
        stage().replace(GameoverScene::createScene(result));
        driver.settle();
    }
};

TEST_F(Results, AWinIsStoredAtOnceAndThenShownStarByStar) {
    // Counting up means that the stored stars should equal this round's, whether the game keeps
    // the latest result or the best one. Cheese adds up over the rounds, so its old value is read
    // anew in each.
    for (int stars = 1; stars <= kMaxStars; ++stars) {
        const int before = cheese();
        // A card is put back in the slot each round, or the check for kNoCard would prove nothing
        // after the first win.
        store.set(keys::slotCard(0, LevelMode::Maze), 760);
        finish(3052, {.won = true, .stars = stars, .reward = 250});
        EXPECT_EQ(cheese(), before + 250);
        EXPECT_EQ(Utils::getStarsForLevel(3052), stars);
        EXPECT_EQ(store.get(keys::slotCard(0, LevelMode::Maze)), kNoCard);
        EXPECT_FALSE(shows(std::to_string(cheese())));

        driver.wait(4);
        EXPECT_TRUE(shows(std::to_string(cheese())));
        EXPECT_TRUE(shows("Level 25 Completed!"));
        EXPECT_EQ(countOf("card_star.png"), stars);
        EXPECT_EQ(countOf("card_slot.png"), kMaxStars - stars);
    }
    // The counts span the whole loop.
    EXPECT_EQ(audio::timesPlayed("sfx_rank1.mp3"), 3);
    EXPECT_EQ(audio::timesPlayed("sfx_rank3.mp3"), 1);
}

TEST_F(Results, AFoundLetterJoinsTheWord) {
    store.set(keys::kSearchWord, "cheese");
    store.set(keys::kFoundWord, "che");
    finish(1012, {.won = true, .stars = 1, .gotLetter = true});
    driver.wait(4);
    EXPECT_EQ(store.get(keys::kFoundWord), "chee");
    // "chee" holds two of the three e's in "cheese", so a count of 2 also shows that the missing
    // one is not drawn as found.
    EXPECT_EQ(countOf("dice_e.png"), 2);
}

TEST_F(Results, ALossStoresNothingAndOffersNoNextLevel) {
    finish(1052, {});
    driver.wait(2);
    EXPECT_TRUE(shows("Game Over"));
    EXPECT_EQ(std::pair(cheese(), Utils::getStarsForLevel(1052)), std::pair(500, 0));
    EXPECT_EQ(driver.button("button_skip"), nullptr);
    press("button_replay");
    EXPECT_EQ(driver.sceneName(), "ShopScene");
    EXPECT_EQ(driver.button("button_back"), nullptr);
}

TEST_F(Results, WithoutEnergyReplayIsRefused) {
    // Energy must be gone before finish builds the screen, since the button is looked up by its
    // "off" picture afterwards.
    store.set(keys::kEnergy, 0);
    finish(1012, {});
    driver.wait(2);
    press("button_replay_off");
    EXPECT_TRUE(shows("Not enough Energy"));
}

TEST_F(Results, NextMovesOnAndTheMenuReleasesEverySceneUnderIt) {
    finish(1052, {.won = true, .stars = 3});
    driver.wait(2);
    press("button_skip");
    EXPECT_EQ(store.get(keys::kCurLevel), 1062);
    EXPECT_EQ(store.get(keys::kLastLevel), 1062);

    // The last building of the road, after which nothing is open.
    finish(12023, {.won = true, .stars = 3});
    driver.wait(2);
    EXPECT_EQ(driver.button("button_skip"), nullptr);
    press("button_abort");
    EXPECT_EQ(driver.sceneName(), "MenuScene");
    EXPECT_EQ(stage().sceneCount(), 1);
    EXPECT_EQ(audio::playingMusic(), sounds::kMenuMusic);
}

TEST_F(Results, TheBackKeyGoesToTheMenuAlsoOnceAButtonHasBegunToLeave) {
    const struct {
        LevelId level;
        std::string_view button;
        float waitBeforeBack;
    } cases[] = {
        {1012, "button_replay", 0}, {1012, "button_replay", 0.3f}, {1052, "button_replay", 0.3f},
        {1012, "button_skip", 0},   {1052, "button_abort", 0.3f},
    };
    for (const auto& [level, button, waitBeforeBack] : cases) {
        finish(level, {.won = true, .stars = 3});
        driver.wait(2);
        driver.press(button);
        driver.wait(waitBeforeBack);
        driver.back();
        driver.wait(1);
        // The rows share one expectation, so a failure prints its row.
        EXPECT_EQ(std::pair(driver.sceneName(), stage().sceneCount()), std::pair(std::string("MenuScene"), 1))
            << level << " " << button << " " << waitBeforeBack;
    }
}

}  // namespace
}  // namespace mippo
