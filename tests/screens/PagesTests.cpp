/*
 * Covers the screens that are paged through or switched by hand: options, help, comics, the level
 * list and the pager of the diamond shop. Touches go in through the driver, and the outcome is
 * read from visible text, the save, played sounds or a scene's own fields. The last test runs the
 * same strokes on the pager and the level list, which judge a flick by different rules.
 */
#include "screens/IntroScene.h"
#include "screens/common/Pager.h"
#include "screens/levels/LevelSelectionScene.h"
#include "support/ScreenTest.h"

namespace mippo {
namespace {

class Pages : public ScreenTest {};

TEST_F(Pages, OptionsSwitchSoundAndMusicAndGoRoundTheLanguages) {
    open("MenuScene");
    press("button_options");
    driver.wait(1.5f);
    // The label tells the present state, so pressing "Audio ON" switches the sound off.
    press("Audio ON");
    press("Music ON");
    EXPECT_FALSE(store.get(keys::kSound) || store.get(keys::kMusic));
    press("Music OFF");
    EXPECT_EQ(audio::playingMusic(), sounds::kMenuMusic);

    // The numbers follow the order of the button, which is not ascending, and end on 0, where the
    // round began.
    for (const int number : {2, 3, 4, 5, 11, 7, 12, 13, 17, 21, 22, 0}) {
        // Looked up on every pass, because the button's own text changes with the language.
        press(LocalizedString("0053"));
        driver.wait(1.5f);
        EXPECT_EQ(store.get(keys::kLanguage), number);
        // The sound is still off, so the English label may show only where the translation reads
        // the same; otherwise the page kept its old language.
        EXPECT_EQ(shows("Audio OFF"), LocalizedString("0037") == "Audio OFF");
    }
}

TEST_F(Pages, HelpTakesTwentyTapsHoweverHurried) {
    open("MenuScene");
    press("button_help");
    for (int taps = 0; taps < 19; ++taps) driver.tap({500, 400});
    driver.wait(1);
    EXPECT_THAT(driver.texts(), testing::ElementsAre(LocalizedString("0225"), "HELP"));
    driver.tap({500, 400});
    calmDown();
    EXPECT_EQ(driver.sceneName(), "MenuScene");
}

TEST_F(Pages, EveryComicTellsItsOwnStoryAndThenStandsStill) {
    for (int comic = 0; comic <= 10; ++comic) {
        open("IntroScene", comic);
        const int closingsBefore = audio::timesPlayed(sounds::kMenuClose);
        for (int taps = 0; taps < 7; ++taps) driver.tap({500, 400});
        driver.wait(1);
        // Seven taps reach the end of the comic, and any beyond it must not play the closing sound
        // again.
        EXPECT_EQ(audio::timesPlayed(sounds::kMenuClose), closingsBefore + 1);
        for (const Label* label : driver.find<IntroScene>()->texts) {
            EXPECT_GT(label->text().size(), 20u) << "comic " << comic;
            // A percent sign left in the text would be a placeholder that nothing filled in.
            EXPECT_THAT(label->text(), testing::Not(testing::HasSubstr("%"))) << "a card's text in comic " << comic;
        }
    }
}

TEST_F(Pages, TheLevelListOpensOnTheLastLevelAndTurnsByArrowsAndSwipes) {
    for (const auto& [level, label] : {std::pair{8052, "15 / 18"}, {12013, "18 / 18"}, {1071, "2 / 18"}}) {
        store.set(keys::kLastLevel, level);
        open("LevelSelectionScene", {}, 0);
        EXPECT_TRUE(shows(label));
    }
    // At 0.05 seconds this swipe is too brief to turn the page. The arrow then leads from page 2
    // to 3; had the swipe counted, it would show 4.
    driver.drag(0.05f, {{600, 40}, {500, 40}});
    press("button_right");
    EXPECT_TRUE(shows("3 / 18"));
    // Straight down, it goes nowhere across, which counts as rightwards.
    driver.drag(0.2f, {{500, 600}, {500, 400}});
    EXPECT_TRUE(shows("2 / 18"));
    // The first swipe reaches page 1 and the other two must stay there.
    for (int swipes = 0; swipes < 3; ++swipes) driver.drag(0.2f, {{500, 600}, {520, 600}});
    EXPECT_TRUE(shows("1 / 18"));

    driver.wait(1.5f);
    const auto& list = *driver.find<LevelSelectionScene>();
    // The second level is still locked, so tapping it must start nothing.
    tap(*list.menu->childByTag(1022));
    EXPECT_FALSE(list.levelStarting);
    tap(*list.menu->childByTag(1012));
    EXPECT_TRUE(list.levelStarting);
}

TEST_F(Pages, ThePagerAndTheLevelListTimeAFlickFromTheFingersLastMotion) {
    struct Case {
        std::string_view name;
        std::vector<Leg> legs;
        /// A stroke of 200 points in a fifth of a second glides 100 more on the pager. The list turns a page for a
        /// stroke of more than a tenth of a second, also one that ends in a rest, since it does not follow the finger.
        float pagerStrokes;
        int listPages;
    };
    // "Briefly" moves 50 points in 0.05 seconds, again 1000 points a second: 0.25 of the stroke
    // dragged plus 0.5 gliding gives 0.75. A rest before the stroke adds nothing to its time on
    // the list, but a rest after it does.
    const Case cases[] = {
        {"from a standstill", {{1, 0.2f}}, 1.5f, 1},
        {"after a rest", {{0, 0.6f}, {1, 0.2f}}, 1.5f, 1},
        {"briefly", {{0.25f, 0.05f}}, 0.75f, 0},
        {"briefly after a rest", {{0, 0.6f}, {0.25f, 0.05f}}, 0.75f, 0},
        {"and then a rest", {{1, 0.2f}, {0, 0.3f}}, 1, 1},
        {"briefly and then a rest", {{0.25f, 0.05f}, {0, 0.3f}}, 0.25f, 1},
        {"slowly after a rest", {{0, 0.6f}, {1, 1}}, 1, 1},
    };
    const Vec2 stroke{-200, 0};
    for (const bool saysWhereWhileStill : {false, true}) {
        for (const Case& flick : cases) {
            const std::string name = std::string(flick.name) + (saysWhereWhileStill ? ", told" : "");
            // Opened anew for each case, so the strip starts at 0 and its position is the distance
            // moved.
            open("CrystalsScene");
            touchInLegs({700, 400}, stroke, flick.legs, saysWhereWhileStill);
            calmDown();
            EXPECT_NEAR(driver.find<Pager>()->itemsLayer->x(), stroke.x * flick.pagerStrokes, 1) << name;

            open("LevelSelectionScene");
            touchInLegs({700, 600}, stroke, flick.legs, saysWhereWhileStill);
            calmDown();
            EXPECT_EQ(driver.find<LevelSelectionScene>()->page, flick.listPages) << name;
        }
    }
}

}  // namespace
}  // namespace mippo
