/*
 * Builds the boxes along the top of the runner's screen and keeps the numbers behind them. The
 * score, distance and lives boxes hang their other parts on one face sprite, so these follow its
 * place and scale. An add method changes a total and, for cheese, distance and lives, redraws it
 * at once; boost is only remembered. The distance bar needs its goal before it counts and
 * announces the end of the run, while the pause button passes its press on to the manager.
 */
#include "runner/hud/RunnerGuiBoxes.h"

#include <algorithm>

#include "runner/RunnerGameEvent.h"
#include "runner/course/Spacing.h"
#include "runner/hud/RunnerGuiManager.h"
#include "services/Services.h"

namespace mippo {
namespace {

constexpr float kTextSize = 35;
constexpr float kMargin = 5;
constexpr int kMaxBoost = 4;
constexpr Vec2 kBarInset{14, 14};
constexpr float kPortraitScale = 0.7f;
constexpr int kPortraitStep = 70;

}  // namespace

Sprite* RunnerGuiBox::addFace(std::string_view frameName, Vec2 topLeft) {
    face_ = addChild(make<Sprite>(frameName));
    face_->placeAt(topLeft, anchor::kTopLeft);
    return face_;
}

Size RunnerGuiBox::faceSizeWithMargin() const {
    const Size plain = face_->bounds().size;
    return {plain.width + kMargin, plain.height};
}

RunnerGuiScore::RunnerGuiScore(Vec2 topLeft) {
    Sprite* box = addFace("button_rect.png", topLeft);
    coinIcon_ = box->addChild(make<Sprite>("coin.png"));
    coinIcon_->placeAt({box->width() - 15, box->height() / 2}, anchor::kRight);
    coinIcon_->setScale(0.5f);
    label_ = box->addChild(makeLabel("0", {.size = kTextSize,
                                           .box = {130, 35},
                                           .outline = 1,
                                           .horizontal = HAlign::Right,
                                           .anchor = anchor::kBottomLeft,
                                           .position = {70, 25}}));
}

void RunnerGuiScore::addCoins(int count) {
    coins_ += count;
    showTotal();
}

void RunnerGuiScore::addBonusCoins(int count) {
    bonusCoins_ += count;
    showTotal();
}

void RunnerGuiScore::addBoost(int count) { boost_ = std::clamp(boost_ + count, 0, kMaxBoost); }

void RunnerGuiScore::showTotal() { label_->setText(std::to_string(coins_ + bonusCoins_)); }

RunnerGuiTimer::RunnerGuiTimer(Vec2 topLeft) { addFace("progress_off.png", topLeft); }

// Until this has run, `addTimer` returns early, because the label and the clipped bar that it
// redraws are made here.
void RunnerGuiTimer::postInitialize(int triples) {
    goal_ = static_cast<float>(triples) * kTripleWidth;

    filledPart_ = face().addChild(make<RectangleClip>(Rect{}));
    Sprite* bar = filledPart_->addChild(make<Sprite>("progress_on.png"));
    bar->setAnchor(anchor::kBottomLeft);
    filledPart_->setSize(bar->size());
    filledPart_->placeAt(kBarInset, anchor::kBottomLeft);
    label_ = face().addChild(makeLabel(
        "",
        {.size = kTextSize, .box = bar->size(), .outline = 1, .anchor = anchor::kBottomLeft, .position = kBarInset}));
    showDistance();
}

void RunnerGuiTimer::addTimer(float delta) {
    if (goal_ == kNoGoal) return;
    // Subtracting the negative movement adds distance: from 0, a delta of -12 gives 12. Capping at
    // the goal makes the equality test below exact, and `ended_` keeps later calls with a full bar
    // from sending the event again.
    covered_ = std::min(covered_ - delta, goal_);
    if (covered_ == goal_ && !std::exchange(ended_, true)) RunnerGameEvent::EventRunnerEnded.send();
    showDistance();
}

void RunnerGuiTimer::showDistance() {
    // The cast drops the fraction, so 1250 points show as 12 m.
    label_->setText(std::to_string(static_cast<int>(covered_ / kPointsPerMetre)) + " m");
    filledPart_->setRegion({0, 0, filledPart_->width() * covered_ / goal_, face().height()});
}

RunnerGuiVexaBox::RunnerGuiVexaBox(Vec2 topLeft) {
    const std::string portrait = "box_" + utils().getCostumeName() + ".png";
    portraits_[0] = addFace(portrait, topLeft);
    face().setScale(kPortraitScale);
    // The further portraits are children of the scaled face, so a step of 70 comes out as 49 in
    // the box.
    for (int i = 1; i < kRunnerLives; ++i) {
        portraits_[i] = face().addChild(make<Sprite>(portrait));
        portraits_[i]->placeAt({i * kPortraitStep, 0}, anchor::kBottomLeft);
    }
    addLive(kRunnerLives);
}

int RunnerGuiVexaBox::addLive(int count) {
    lives_ = std::clamp(lives_ + count, 0, kRunnerLives);
    // Portraits vanish from the last one back: with 2 lives, indexes 0 and 1 stay visible.
    for (int i = 0; i < kRunnerLives; ++i) portraits_[i]->setVisible(i < lives_);
    return lives_;
}

// `menu_` is declared before `item_`, so it exists by the time the item is added to it.
RunnerGuiPause::RunnerGuiPause(Vec2 topRight)
    : menu_(addChild(make<Menu>())), item_(menu_->addChild(make<MenuItem>("button_pause.png", setPause))) {
    item_->placeAt(topRight, anchor::kTopRight);
}

void RunnerGuiPause::setPause() {
    if (RunnerGuiManager::getInstance()) RunnerGuiManager::setPause();
}

}  // namespace mippo
