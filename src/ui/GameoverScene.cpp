/*
 * Ends a level: the constructor stores the outcome first and then sets timed animations going over
 * it. A win pays the reward, records the stars and may take a letter; a loss gives up energy, and
 * the result of that decides which replay button appears. Taps on the buttons meet in menuPressed,
 * which leaves for the menu, the same level or the next one, while the back key goes straight to
 * returnToMenu. Meanwhile update moves the shown cheese from the old balance to the new one.
 */
#include "ui/GameoverScene.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "services/Services.h"
#include "services/java/AdsHandler.h"
#include "ui/BackgroundAnim.h"
#include "ui/NextLevel.h"
#include "ui/Widgets.h"
#include "ui/alerts/Notices.h"

namespace mippo {
namespace {

constexpr double kCountUpSeconds = 3;
constexpr float kButtonGap = 10;

// One star's entrance: how long it waits, how far it flies from the middle of the screen, and what
// it plays on landing.
struct StarReveal {
    float wait;
    Vec2 fromMiddle;
    std::string_view sound;
};

// A flight takes 0.5 s and the waits are 0.5 s apart, so each star sets off as the one before it
// lands: the first flies from 2.0 s to 2.5 s, when the second starts.
constexpr StarReveal kStarReveals[kMaxStars] = {
    {2.0f, {-240, 120}, "sfx_rank1.mp3"},
    {2.5f, {0, 160}, "sfx_rank2.mp3"},
    {3.0f, {240, 120}, "sfx_rank3.mp3"},
};

}  // namespace

Ref<Scene> GameoverScene::createScene(const LevelResult& result) {
    utils().lastLevelWon = result.won ? 1 : 0;
    return make<Scene>(make<GameoverScene>(result));
}

// The level is copied here because enterNextLevel overwrites the stored current level, while the
// stars, the title and a replay belong to the level that has just ended.
GameoverScene::GameoverScene(const LevelResult& result)
    : won(result.won), starCount(result.stars), level_(store.get(keys::kCurLevel)) {
    utils().updateTextures(SheetKind::Menus);
    addChild(BackgroundAnim::createBackgroundAnim(won ? Backdrop::Victory : Backdrop::Defeat));
    // Once a button has begun to leave for a level or a shop, the back key still goes to the menu instead.
    listenToBackKey([this] { returnToMenu(); }, WhileLeaving::Hears);
    startScene(result);
}

void GameoverScene::startScene(const LevelResult& result) {
    utils().setTutorialFreeze(false);
    utils().clearSlotCards();
    // The short circuit matters: on a win changeEnergy is not called, so only a loss is charged. A
    // result of 1 or more allows a replay; 0 brings the refused button.
    const bool canReplay = won || Utils::changeEnergy(-1) >= 1;
    won ? showVictory(result) : showDefeat();
    showTitle();
    showButtons(canReplay);
}

void GameoverScene::showDefeat() {
    heroSprite = addUnseenSprite(*this, "lost_01.png", size().centre());
    heroSprite->run(sequence(spawn(fadeIn(1), scaleTo(1, 1)), loopFrames("lost_%02d.png", 10)));
    utils().playMusic("LOSE.mp3", false);
}

void GameoverScene::showVictory(const LevelResult& result) {
    payReward(result.reward);
    Utils::setStarsForLevel(level_, starCount);
    revealStars();
    showCharacters();
    if (result.gotLetter) {
        utils().takeNextLetter(utils().currentMode);
        // This reads the found word from the store at once, so it comes after the letter has been
        // taken.
        showFoundLetters();
    }
    utils().playMusic("WINL.mp3", false);
}

// The balance is read on both sides of the payment, so the count ends on what the wallet reports
// and not on a sum worked out here.
void GameoverScene::payReward(int reward) {
    cheeseFrom = wallet::balance(Currency::Cheese);
    wallet::add(Currency::Cheese, reward);
    cheeseTo = wallet::balance(Currency::Cheese);

    const Vec2 corner{safeArea().right(), safeArea().top()};
    coinIcon = addSprite(*this, "coin.png", corner - Vec2{40, 50});
    coinIcon->run(pulse(1, 0.9f, 1.1f));
    cheeseLabel = addChild(makeLabel(std::to_string(cheeseFrom), {.size = 40,
                                                                  .box = {130, 40},
                                                                  .outline = 1,
                                                                  .horizontal = HAlign::Right,
                                                                  .anchor = anchor::kRight,
                                                                  .position = corner - Vec2{80, 50}}));
    countStart = Utils::hiresTime();
    // The class schedules updates nowhere else. After a loss update does not run, which matters
    // because cheeseLabel is then still null.
    scheduleUpdate();
}

void GameoverScene::update(float) {
    // Progress comes from the clock and not from dt, so slow frames do not stretch the count.
    // Updates may go on after the 3 s, and the clamp then holds the label at cheeseTo. Counting
    // from 100 to 160, it shows 130 after 1.5 s.
    const double progress = std::clamp((Utils::hiresTime() - countStart) / kCountUpSeconds, 0.0, 1.0);
    cheeseLabel->setText(std::to_string(static_cast<int>(std::lerp(cheeseFrom, cheeseTo, progress))));
}

void GameoverScene::revealStars() {
    for (int i = 0; i < kMaxStars; ++i) {
        const StarReveal& reveal = kStarReveals[i];
        // On a win the first star counts as earned whatever starCount says: 0 and 1 both light
        // just the first place, 2 lights the first two. The other places get the empty slot and
        // stay silent.
        const bool earned = i == 0 || i < starCount;
        // Captured by value, because the call runs long after this loop has ended. The view in
        // `sound` points at a string literal, which outlives the scene.
        const auto chime = [earned, sound = reveal.sound] {
            if (earned) playSound(sound);
        };
        starSprites[i] = addUnseenSprite(*this, earned ? "card_star.png" : "card_slot.png", size().centre());
        starSprites[i]->run(sequence(delay(reveal.wait),
                                     spawn(fadeIn(0.5f), scaleTo(0.5f, 1), moveBy(0.5f, reveal.fromMiddle)),
                                     delay(0.05f), call(chime)));
    }
}

void GameoverScene::playSound(std::string_view name) { Utils::playSound(name); }

void GameoverScene::showCharacters() {
    zorvSprite = addSprite(*this, "win_zorv_01.png", size().centre());
    zorvSprite->setOpacity(0);
    zorvSprite->run(sequence(fadeIn(1), loopFrames("win_zorv_%02d.png", 8)));

    // The hero runs out of the picture: from 0.2 of the width, a move of 1.4 widths ends at 1.6,
    // past the right edge.
    heroSprite = addSprite(*this, costumeFrame("run", 1), {0.2f * width(), 0.35f * height()});
    heroSprite->setOpacity(0);
    heroSprite->run(sequence(fadeIn(1), spawn(loopHeroRun(), moveBy(6, {1.4f * width(), 0}))));
}

void GameoverScene::showFoundLetters() {
    // The dice pop up from left to right, 0.1 s apart: at 2.5 s, 2.6 s, 2.7 s and so on.
    float wait = 2.5f;
    for (Sprite* die : addLetterDice(*this, store.get(keys::kFoundWord), height() / 2 - 160)) {
        makeUnseen(*die);
        die->run(sequence(delay(wait), spawn(fadeIn(0.2f), scaleTo(0.5f, 1))));
        wait += 0.1f;
    }
}

void GameoverScene::showTitle() {
    const std::string title = won ? localizedFormat("0033", "Level %d Completed!", Utils::getLevelIndex(level_))
                                  : LocalizedString("0021", "Game Over");
    titleLabel = addChild(
        makeLabel(title, {.size = 36, .box = {width(), 48}, .outline = 2, .position = {width() / 2, height() - 48}}));
    makeUnseen(*titleLabel);
    titleLabel->run(sequence(delay(1), spawn(fadeIn(1), scaleTo(1, 1.5f)), scaleTo(1, 0.5f), scaleTo(1, 1.5f),
                             scaleTo(1, 0.5f), scaleTo(1, 1)));
    subtitleLabel = addChild(
        makeLabel("", {.size = 28, .box = {width(), 74}, .outline = 2, .position = {width() / 2, height() - 120}}));
}

void GameoverScene::showButtons(bool canReplay) {
    buttonMenu = addChild(make<Menu>());
    // The refused button takes taps too; menuPressed answers them with the energy alert.
    replayItem = canReplay ? addRisingButton("button_replay.png", Button::Replay, 1.2f)
                           : addRisingButton("button_replay_off.png", Button::ReplayRefused, 1.2f);
    menuItem = addRisingButton("button_abort.png", Button::Menu, 1.0f);
    nextItem = addRisingButton("button_skip.png", Button::Next, 1.4f);

    const float middle = width() / 2;
    const float pitch = replayItem->width() + kButtonGap;
    const bool hasNext = won && hasNextLevel();
    // With a next level, three buttons stand around the middle; otherwise two share it, half a
    // pitch to each side. For a middle of 400 and a pitch of 110, that is menu 290, replay 400 and
    // next 510, or replay 345 and menu 455. The next button is made and placed in both cases and
    // merely hidden when there is nowhere to go.
    replayItem->setX(hasNext ? middle : middle - pitch / 2);
    menuItem->setX(hasNext ? middle - pitch : middle + pitch / 2);
    nextItem->setX(middle + pitch);
    nextItem->setVisible(hasNext);
}

MenuItem* GameoverScene::addRisingButton(std::string_view frameName, Button button, float wait) {
    constexpr float kStartY = -200;
    const auto onTap = [this, button] { menuPressed(button); };
    MenuItem* item = addButton(*buttonMenu, frameName, {0, kStartY}, onTap, anchor::kBottom);
    // The move is relative because showButtons sets x only after this returns. Going up by
    // kScreenMargin + 200 from -200 leaves the button's foot at kScreenMargin.
    item->run(sequence(delay(wait), moveBy(0.3f, {0, kScreenMargin - kStartY})));
    return item;
}

// Both the back key and the menu button end up here, so the guard against a second call has its
// own flag: the back key does not look at `leaving`.
void GameoverScene::returnToMenu() {
    // A second menu on its way would only replace the first.
    if (std::exchange(menuComing_, true)) return;
    Utils::stopMusic();
    utils().playMusic(sounds::kMenuMusic, true);
    routes::showMenu();
}

void GameoverScene::menuPressed(Button button) {
    if (!Utils::clickDelayer()) return;
    unscheduleUpdate();
    if (leaving) return;

    switch (button) {
        case Button::Menu:
            AdsHandler::getShared()->showInterstitial();
            returnToMenu();
            leaving = true;
            break;
        case Button::Replay:
            enterLevel(level_, *this);
            leaving = true;
            break;
        // `leaving` stays false when no next level is open, and a refused replay does not set it
        // either, so the buttons go on working in both cases.
        case Button::Next: leaving = enterNextLevel(*this); break;
        case Button::ReplayRefused: addChild(makeNotEnoughEnergyAlert()); break;
    }
}

}  // namespace mippo
