/*
 * Plays a chest's opening as a chain of timed steps, then closes it and leads back, on to the next
 * level or to the main menu. The constructor builds the parts hidden; startActivation lays out the
 * cards, stores any diamonds and sets off continueActivation, which does one step and schedules
 * itself for the next. step_ says where the chain is, and running_ whether it may go on; pressing
 * a button clears running_ and so ends it. Since diamonds are stored before the first step,
 * closing early doesn't lose them.
 */
#include "screens/rewards/BonusActivation.h"

#include <algorithm>

#include "engine/Engine.h"
#include "screens/menu/MenuScene.h"
#include "services/Services.h"
#include "ui/BackgroundAnim.h"
#include "ui/NextLevel.h"
#include "ui/Widgets.h"

namespace mippo {
namespace {

// Decides both the title in opening and the pictures, so the two agree.
constexpr int kFewestForGold = 2;
// The width that one card takes in the row at full scale.
constexpr float kCardPitch = 275;

// The order here is the order of play, and each value indexes kSecondsAfter, so a new step needs
// its seconds at the same place there.
enum Step { kAppear, kGrow, kShake, kUnlock, kLift, kBurst, kShowRewards, kStepCount };
// The wait after each step. The rewards appear 1 + 1 + 1 + 0.1 + 0.1 + 0.2 = 3.4 seconds after the
// start.
constexpr float kSecondsAfter[kStepCount] = {1, 1, 1, 0.1f, 0.1f, 0.2f, 1};

struct ChestPictures {
    std::string_view closed, unlocked, opening, opened;
};

const ChestPictures& picturesOf(bool golden) {
    // The plain chest has the same picture for unlocked and opening, so its unlock and lift steps
    // look alike.
    static constexpr ChestPictures kPlain{"chest_closed.png", "chest_opening.png", "chest_opening.png",
                                          "chest_opened.png"};
    static constexpr ChestPictures kGolden{"chest_closed_gold.png", "chest_unlocked_gold.png", "chest_opening_gold.png",
                                           "chest_opened_gold.png"};
    return golden ? kGolden : kPlain;
}

}  // namespace

Ref<BonusActivation> BonusActivation::createBonusActivation(int rewardCount, std::string_view title) {
    return make<BonusActivation>(rewardCount, title);
}

Ref<BonusActivation> BonusActivation::opening(const std::vector<ItemRecord>& rewards, int diamonds) {
    const int count = static_cast<int>(rewards.size());
    auto chest = createBonusActivation(
        count, count >= kFewestForGold ? LocalizedString("0065", "Golden Box") : LocalizedString("0064", "Cheesy Box"));
    // With an empty onClose, the chest removes itself when closed.
    chest->startActivation(rewards, {}, diamonds);
    return chest;
}

BonusActivation::BonusActivation(int rewardCount, std::string_view title) : golden_(rewardCount >= kFewestForGold) {
    setVisible(false);
    addChild(BackgroundAnim::createBackgroundAnim(Backdrop::Chest));
    chest_ = addUnseenSprite(*this, picturesOf(golden_).closed, size().centre());
    flash_ = addUnseenSprite(*this, "chest_flash.png", size().centre());
    glow_ = addUnseenSprite(*this, "chest_glow.png", size().centre());
    glow_->run(repeatForever(rotateBy(10, 720)));

    title_ = addChild(makeLabel(title, {.size = 44,
                                        .box = {width() - 20, 50},
                                        .outline = 2,
                                        .anchor = anchor::kTop,
                                        .position = {width() / 2, height() - 20}}));
    title_->setOpacity(0);
    title_->setVisible(false);

    // The empty handler means that a tap beside the buttons doesn't close the chest.
    addTapCatcher(*this, {});
    closeMenu_ = addChild(make<Menu>());
    setButtonPicture(*addBackButton(*closeMenu_, [this] { itemPressed(Button::Close); }), "box_quit.png");
}

void BonusActivation::startActivation(const std::vector<ItemRecord>& rewards, std::function<void()> onClose,
                                      int diamonds) {
    onClose_ = std::move(onClose);
    // Must come before the chain starts, since showRewards goes through cards_.
    layOutCards(rewards);
    if (diamonds > 0) {
        grantDiamonds(diamonds);
        offerNextLevel();
    }
    step_ = kAppear;
    continueActivation();
}

void BonusActivation::layOutCards(const std::vector<ItemRecord>& rewards) {
    const auto count = static_cast<float>(rewards.size());
    // Three cards in a window 640 wide need 825, so they shrink to about 0.78; two need 550 and
    // stay at 1. With no cards the division gives infinity, and min turns that into 1.
    cardScale_ = std::min(1.0f, width() / (count * kCardPitch));
    const float pitch = cardScale_ * kCardPitch;
    // Centres the row: two cards at full scale in a width of 640 stand at 182.5 and 457.5.
    float x = (width() - (count - 1) * pitch) / 2;

    cards_.clear();
    for (const ItemRecord& reward : rewards) {
        ScrollItem* card = addChild(ScrollItem::createScrollItem(static_cast<int>(cards_.size()) + 1, reward));
        card->placeAt({x, height() / 2}, anchor::kCentre);
        card->setScale(0.1f);
        card->setVisible(false);
        cards_.push_back(card);
        x += pitch;
    }
}

void BonusActivation::grantDiamonds(int diamonds) {
    // Stored before the animation, which only shows the gain.
    wallet::add(Currency::Diamonds, diamonds);

    Sprite* diamond = addSprite(*this, "diamond.png", {width() + 100, height() - 100});
    diamond->setZ(1);
    // Slides from 100 beyond the right edge to 100 inside it; the amount fades in when that second
    // is over.
    diamond->run(moveBy(1, {-200, 0}));
    Label* label = diamond->addChild(makeLabel(
        format("+%d", diamonds),
        {.size = 40, .box = diamond->size(), .outline = 2, .vertical = VAlign::Bottom, .anchor = anchor::kBottomLeft}));
    label->setOpacity(0);
    label->run(sequence(delay(1), fadeIn(0.5f)));
}

void BonusActivation::offerNextLevel() {
    if (!hasNextLevel()) return;
    const auto onTap = [this] { itemPressed(Button::NextLevel); };
    // Waits below the window for a second, then slides up to the margin.
    addButton(*closeMenu_, "button_skip.png", {width() / 2, -200}, onTap, anchor::kBottom)
        ->run(sequence(delay(1), moveTo(1, {width() / 2, kScreenMargin})));
}

void BonusActivation::continueActivation() {
    // A step that comes due after a button was pressed does nothing and schedules no other. The
    // second test ends the chain after the last step.
    if (!running_ || step_ >= kStepCount) return;
    switch (step_) {
        case kAppear: setVisible(true); break;
        case kGrow: chest_->run(sequence(spawn(scaleTo(0.5f, 1.2f), fadeIn(0.5f)), scaleTo(0.2f, 1))); break;
        case kShake:
            // The turns add up to zero, -10 + 20 - 20 + 20 - 10, so the chest ends upright, after
            // half a second of the step's one.
            chest_->run(sequence(rotateBy(0.1f, -10), rotateBy(0.1f, 20), rotateBy(0.1f, -20), rotateBy(0.1f, 20),
                                 rotateBy(0.1f, -10)));
            break;
        case kUnlock: chest_->setFrame(picturesOf(golden_).unlocked); break;
        case kLift: chest_->setFrame(picturesOf(golden_).opening); break;
        case kBurst: burstOpen(); break;
        default: showRewards();
    }
    // Takes the wait of the step just done, then moves step_ on for the next call.
    runAfter(kSecondsAfter[step_++], [this] { continueActivation(); });
}

void BonusActivation::burstOpen() {
    chest_->setFrame(picturesOf(golden_).opened);
    // Takes the 0.2 seconds that follow this step, so the fade-out in showRewards starts as the
    // fade-in ends.
    flash_->run(spawn(scaleTo(0.2f, 10), fadeIn(0.2f)));
    glow_->run(spawn(scaleTo(1, 4), fadeIn(1)));
}

void BonusActivation::showRewards() {
    title_->setVisible(true);
    title_->run(spawn(fadeIn(1.0f / 3), scaleTo(1.0f / 3, 1.2f)));
    flash_->run(fadeOut(1));
    float wait = 0;
    for (ScrollItem* card : cards_) {
        card->setVisible(true);
        // Each card starts a tenth of a second after the one before and grows to the scale that
        // lets the row fit.
        card->run(sequence(delay(wait), scaleTo(1, cardScale_)));
        wait += 0.1f;
    }
}

void BonusActivation::itemPressed(Button button) {
    // Closing may drop the last other reference to this chest, and backToMenu is still read
    // afterwards.
    const Ref<Node> self = this;
    // A further chest opens on the screen that this one is leaving.
    const Ref<Node> screen = parent();
    running_ = false;
    // A given onClose has to take the chest away itself, as removeFromParent is then not called.
    onClose_ ? onClose_() : removeFromParent();

    // Going on to the next level takes precedence over backToMenu.
    if (button == Button::NextLevel) {
        enterNextLevel(*screen);
    } else if (backToMenu) {
        Utils::stopMusic();
        utils().playMusic(sounds::kMenuMusic, true);
        stage().replaceAll(MenuScene::scene());
    }
}

}  // namespace mippo
