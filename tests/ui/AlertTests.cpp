/*
 * Plays the alerts and small widgets by touch and checks what follows: the scene, the texts on
 * show, the stored values and the number of callbacks. Most steps go through `press`, which also
 * waits for movement to end. Where the moment of a touch matters, the tests use the driver
 * directly and do the waiting themselves. The revive tests share one helper that puts the offer on
 * the running scene and counts its outcomes.
 */
#include "support/ScreenTest.h"
#include "ui/LoadingAnim.h"
#include "ui/ScrollItem.h"
#include "ui/ToastAlert.h"
#include "ui/alerts/AcceptAlert.h"
#include "ui/alerts/PauseAlert.h"
#include "ui/alerts/ReviveAlert.h"

namespace mippo {
namespace {

constexpr char kPriceTag[] = "button_diamond_small";

class Alerts : public ScreenTest {
protected:
    // The counters belong to the fixture and are not reset between offers, so a second offer in
    // the same test is checked against running totals.
    void offerRevive() {
        scene().addChild(ReviveAlert::createReviveAlert([this](ReviveAlert&) { ++revives; },
                                                        [this](ReviveAlert&) { ++surrenders; }));
        calmDown();
    }

    int revives = 0;
    int surrenders = 0;
};

TEST_F(Alerts, APlainAlertIsModalAndClosesInThreeWays) {
    for (const char* button : {"OK", "box_quit", "button_help"}) {
        open("GenericAlert");
        press(button);
        EXPECT_EQ(driver.find<GenericAlert>(), nullptr) << button;
        EXPECT_EQ(driver.sceneName(), "MenuScene");
    }
}

TEST_F(Alerts, PlayResumesOnceAndOnlyWhenThePauseAlertReallyCloses) {
    open("PauseAlert");
    int resumes = 0;
    scene().listenTo(events::kUnpauseGame, [&] { ++resumes; });
    auto* alert = driver.find<PauseAlert>();

    // Starts the click delay by hand, so the press that follows comes too early and must neither
    // close the alert nor resume the game.
    Utils::clickDelayer();
    driver.press("Continue");
    EXPECT_EQ(resumes, 0);
    EXPECT_FALSE(alert->isClosing());

    calmDown();
    driver.press("Continue");
    // Much shorter than the usual wait after a press: the tap in the corner follows closely on the
    // first press and must not resume the game again.
    driver.wait(0.08f);
    driver.tap({5, 5});
    EXPECT_EQ(resumes, 1);
}

TEST_F(Alerts, TheSoundSwitchMutesBothAndBringsBackWhatWasOn) {
    open("PauseAlert");
    press("button_sound_on");
    EXPECT_FALSE(store.get(keys::kSound) || store.get(keys::kMusic));
    press("button_sound_off");
    EXPECT_TRUE(store.get(keys::kSound) && store.get(keys::kMusic));
    EXPECT_EQ(audio::playingMusic(), "ING1.mp3");
}

TEST_F(Alerts, ReplayCountsAsALossOnlyForARunnerLevel) {
    // 1073 is a runner level and replaying it leads to the game-over scene, while 1072 goes
    // straight to the shop.
    for (const auto& [level, next] : {std::pair{1073, "GameoverScene"}, {1072, "ShopScene"}}) {
        open("MapScene");
        store.set(keys::kCurLevel, level);
        open("PauseAlert");
        press("button_replay");
        EXPECT_EQ(driver.sceneName(), next);
    }
}

TEST_F(Alerts, AReviveTakesOnePaymentAndHasOneOutcome) {
    // Enough for two payments of 6. The second press could therefore be paid for, and a balance of
    // 6 shows that it was not taken.
    store.set(keys::kDiamonds, 12);
    open("MenuScene");
    offerRevive();
    press(kPriceTag);
    press(kPriceTag);
    press("Give up");
    EXPECT_EQ(std::tuple(diamonds(), revives, surrenders), std::tuple(6, 1, 0));

    offerRevive();
    // The other way round: once the player has given up, neither a second refusal nor a payment
    // counts, though 6 diamonds would cover the price.
    press("Give up");
    press("Give up");
    press(kPriceTag);
    EXPECT_EQ(std::tuple(diamonds(), revives, surrenders), std::tuple(6, 1, 1));
}

TEST_F(Alerts, ARevivePastThePlayersMeansLeadsToTheShopAndCanBePaidAfterwards) {
    // One short of the price of 6. The purchase behind "300" brings two more, so 5 + 2 - 6 leaves
    // 1 at the end.
    store.set(keys::kDiamonds, 5);
    open("MenuScene");
    offerRevive();
    press(kPriceTag);
    EXPECT_TRUE(shows("Not enough diamonds"));
    press("OK");
    press("300");
    driver.wait(3.5f);
    // Leaves the shop for the same offer, which must still accept payment.
    back();
    press(kPriceTag);
    EXPECT_EQ(std::tuple(diamonds(), revives), std::tuple(1, 1));
}

TEST_F(Alerts, ARunnerStartedFromABuildingIsOfferedAnExtraLife) {
    open("MapScene");
    store.set(keys::kCurLevel, 1073);
    offerRevive();
    EXPECT_THAT(driver.find<ReviveAlert>()->textLabel->text(), testing::HasSubstr("extra life"));
}

TEST_F(Alerts, TheTermsCloseOnlyByAccepting) {
    open("AcceptAlert");
    press("box_quit");
    back();
    // Stops the test here if the alert has closed, since the next press needs it.
    ASSERT_NE(driver.find<AcceptAlert>(), nullptr);
    press("Accept");
    EXPECT_EQ(driver.find<AcceptAlert>(), nullptr);
    EXPECT_EQ(store.get(keys::kTermsAccepted), 1);
}

class Widgets : public ScreenTest {};

TEST_F(Widgets, ThereIsOneToastAtATimeAndItIsFreeOnceItsSceneHasGone) {
    open("MapScene");
    EXPECT_TRUE(ToastAlert::showOn(scene(), "first"));
    EXPECT_FALSE(ToastAlert::showOn(scene(), "second"));
    // By now the first toast has run out, which frees the place for another.
    driver.wait(3.3f);
    EXPECT_TRUE(ToastAlert::showOn(scene(), "third", false));
    driver.wait(5);
    EXPECT_TRUE(shows("third"));

    // The third toast was still on show, so here it is the end of its scene that frees the place.
    back();
    EXPECT_TRUE(ToastAlert::showOn(scene(), "fourth"));
    ToastAlert::finalize();
    EXPECT_EQ(driver.find<ToastAlert>(), nullptr);
}

TEST_F(Widgets, ACardShowsItsRarityModesLevelAndLockOnlyFaceUp) {
    open("MapScene");
    // Mode 3 stands for both modes and so gives two badges, level 2 fills two stars over five
    // slots, and rarity 2 gives the blue card. Until the card is face up, its back is the only
    // frame to be seen.
    const ItemRecord record{{item::kType, "906"}, {item::kMode, "3"},   {item::kLevel, "2"},
                            {item::kRarity, "2"}, {item::kLocked, "1"}, {item::kActive, "0"}};
    ScrollItem* card = scene().addChild(ScrollItem::createScrollItem(1, record));
    card->setPosition({300, 500});
    EXPECT_THAT(playtest::visibleFrames(*card), testing::ElementsAre("card_retro.png"));

    card->activate(item::kFaceUp);
    card->updateItem();
    EXPECT_EQ(card->frameName(), "card_blue.png");
    EXPECT_EQ(countOf("card_runner.png") + countOf("card_classic.png"), 2);
    EXPECT_EQ(std::pair(countOf("card_slot.png"), countOf("card_star.png")), std::pair(5L, 2L));
    press("lock_on");
    // The press changes the card's own record, from "1" to "0".
    EXPECT_EQ(card->record.text(item::kLocked), "0");
}

TEST_F(Widgets, TheLoadingOverlayCallsBackOnceAndGoes) {
    open("MenuScene");
    int calls = 0;
    scene().addChild(LoadingAnim::createLoadingAnim([&] { ++calls; }));
    // Still too early for the callback. It has to come within the next two seconds, and the
    // overlay must be gone by then as well.
    driver.wait(0.85f);
    EXPECT_EQ(calls, 0);
    driver.wait(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(driver.find<LoadingAnim>(), nullptr);
}

}  // namespace
}  // namespace mippo
