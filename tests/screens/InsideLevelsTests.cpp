// What the front end chooses and opens, seen from inside each of the three modes.
#include "maze/GameScene.h"
#include "screens/shop/CrystalsScene.h"
#include "support/ScreenTest.h"
#include "ui/alerts/PauseAlert.h"
#include "ui/alerts/ReviveAlert.h"

namespace mippo {
namespace {

// Past the lessons, which would hold play.
constexpr LevelId kMaze = 3052, kRunner = 3051, kMatch3 = 3054;

// Starts real levels from the menu and looks at them through the driver, by scene name, sprite
// frames and open alerts.
class InsideLevels : public ScreenTest {
protected:
    static constexpr float kOpeningSeconds = 4;

    void play(LevelId level) {
        open("MenuScene");
        driver.startLevel(level);
        driver.wait(kOpeningSeconds);
    }
    // Matches part of a frame's name, so one stem covers all the frames of an animation.
    bool showsFrameWith(std::string_view text) const {
        return std::ranges::any_of(driver.spriteFrames(),
                                   [text](const std::string& frame) { return frame.find(text) != std::string::npos; });
    }
};

TEST_F(InsideLevels, TheCardOnTheTableChangesTheMazeThatFollows) {
    // Puts the card, at level 2, into the first maze slot and goes through the shop into the
    // level. The second call overwrites the slot, so the two times differ by the card alone.
    const auto secondsAllowedWith = [this](Card card) {
        store.set(keys::cardLevel(idOf(card)), 2);
        store.set(keys::slotCard(0, LevelMode::Maze), idOf(card));
        open("ShopScene", kMaze, 3);
        press("button_play");
        return driver.waitFor<GameScene>().getTotalTime();
    };
    const int usual = secondsAllowedWith(Card::FasterMouse);
    EXPECT_EQ(secondsAllowedWith(Card::ExtraTime) - usual, 25 + 10);
}

TEST_F(InsideLevels, TheCostumeChosenInTheCollectionShowsInEveryMode) {
    // Enough for costumes that have to be paid for; a single tap on the card must leave the
    // costume worn.
    store.set(keys::kDiamonds, 1000);
    for (const Costume costume : {Costume::Brollo, Costume::Wixy, Costume::Winter}) {
        open("CollectionScene", 2);
        const auto cards = driver.findAll<ScrollItem>();
        tap(*(*std::ranges::find(cards, idOf(costume), [](auto* card) {
                 return card->record.number(item::kId);
             }))->button);

        for (const LevelId level : {kMaze, kRunner, kMatch3}) {
            SCOPED_TRACE(testing::Message() << costumeName(costume) << " in level " << level);
            play(level);
            // The maze names its frames differently from the other two modes. The default
            // costume's stem is checked as well, so a level that mixed both would fail.
            const std::string stem = level == kMaze ? "classic_%s_" : "%s_run";
            EXPECT_TRUE(showsFrameWith(formatText(stem, costumeName(costume).c_str())));
            EXPECT_FALSE(showsFrameWith(formatText(stem, "mippo")));
        }
    }
}

TEST_F(InsideLevels, TheHelpPagesOpenOverEveryModeAndLeaveItPaused) {
    for (const LevelId level : {kMaze, kRunner, kMatch3}) {
        SCOPED_TRACE(level);
        play(level);
        const std::string mode = driver.sceneName();
        press("button_pause");
        press("button_help");
        ASSERT_EQ(driver.sceneName(), "HelpScene");
        // The help closes on its twentieth tap, which must lead back to the level and not to the
        // menu.
        for (int page = 0; page < 20; ++page) driver.tap(windowSize().centre());
        calmDown();

        ASSERT_EQ(driver.sceneName(), mode);
        // Long enough to lose a level that ran on.
        driver.wait(60);
        ASSERT_EQ(driver.find<ReviveAlert>(), nullptr);
        press("Continue");
        EXPECT_EQ(driver.find<PauseAlert>(), nullptr);
        driver.wait(1);
    }
}

TEST_F(InsideLevels, DiamondsForAReviveCanBeBoughtOverEveryMode) {
    for (const LevelId level : {kMaze, kRunner, kMatch3}) {
        SCOPED_TRACE(level);
        // Four diamonds are too few for the revive, which costs 6. The offer of 2 diamonds for 300
        // cheese makes up the difference, so the test ends on 0 diamonds and 350 - 300 = 50
        // cheese.
        store.set(keys::kDiamonds, 4);
        store.set(keys::kCheese, 350);
        play(level);
        const std::string mode = driver.sceneName();
        // The runner is lost by doing nothing, and match-three offers no revive of its own.
        if (level == kMaze) driver.find<GameScene>()->gameManager->mouse->mouseIsDeath();
        if (level == kMatch3) open("ReviveAlert");
        // Allows up to two minutes, because the runner has to lose by itself.
        driver.waitFor<ReviveAlert>(120);
        calmDown();

        press("button_diamond_small");
        ASSERT_EQ(driver.sceneName(), "CrystalsScene");
        press("OK");
        press("300");
        driver.wait(4);
        // The level and its revive alert must have survived beneath the shop, since the same
        // button is pressed again to pay.
        press("button_back");
        ASSERT_EQ(driver.sceneName(), mode);
        press("button_diamond_small");
        driver.wait(1);
        EXPECT_EQ(std::pair(diamonds(), cheese()), std::pair(0, 50));
        EXPECT_EQ(driver.find<ReviveAlert>(), nullptr);
        EXPECT_EQ(driver.sceneName(), mode);
    }
}

}  // namespace
}  // namespace mippo
