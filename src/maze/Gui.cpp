/*
 * Lays out the maze's HUD and runs its countdown as a chain of one-second actions on `timeLabel`,
 * where each tick schedules the next. One flag of the level and one of the player combine into
 * `paused`, and `settlePause` restarts the chain once both are clear. `init` must come first,
 * since the other methods use the nodes it makes. Its handlers keep `this`, so the object must
 * stay in place while the layer can call them.
 */
#include "maze/Gui.h"

#include "engine/action/Actions.h"
#include "engine/core/Format.h"
#include "engine/scene/Stage.h"
#include "services/Events.h"
#include "services/text/Labels.h"
#include "ui/Widgets.h"
#include "ui/alerts/PauseAlert.h"

namespace mippo {
namespace {

/// Of the row's middle, from the top of the window.
constexpr float kRowDepth = 40;
constexpr float kTextDepth = 43;
constexpr float kSideMargin = 50;
constexpr float kFontSize = 32;
constexpr int kWarningSeconds = 30;
constexpr int kReviveSeconds = 120;

// The sign is dropped, so time past zero counts up: 125 gives 2:05 and -65 gives 1:05.
std::string clockText(int seconds) { return format("%d:%02d", std::abs(seconds) / 60, std::abs(seconds) % 60); }

}  // namespace

void Gui::init(Node& layer, int bigCheeseCount, int seconds) {
    hudLayer = &layer;
    timeLeft = startTime = seconds;
    addSlots(bigCheeseCount);
    addBoxes();
    addPauseButton();
    layer.listenTo(events::kUnpauseGame, [this] {
        pausedByPlayer_ = false;
        settlePause();
    });
}

Vec2 Gui::slotPosition(float slotWidth, int number) {
    return {kSideMargin + slotWidth / 4 * static_cast<float>(number), windowSize().height - kRowDepth};
}

void Gui::addSlots(int count) {
    // Counting down puts the rightmost slot first in both lists, the order that `refreshCheese`
    // relies on.
    for (int number = count; number >= 1; --number) {
        Sprite* empty = emptySlots.emplace_back(addSprite(*hudLayer, "Cheese_Empty.png", {}));
        empty->setPosition(slotPosition(empty->width(), number));
        takenSlots.emplace_back(addSprite(*hudLayer, "Cheese_Take.png", empty->position()))->setVisible(false);
    }
}

void Gui::addBoxes() {
    const auto [width, height] = windowSize();
    const float row = height - kRowDepth;
    scoreBox = addSprite(*hudLayer, "box_classic.png", {width / 2, row});
    scoreIcon = addSprite(*hudLayer, "Points_Icon.png", {width / 2 - scoreBox->width() / 2 + 20, row});
    timeBox = addSprite(*hudLayer, "box_classic.png", {width - kSideMargin, row}, anchor::kRight);
    timeIcon = addSprite(*hudLayer, "Timer_Icon.png", {width - 70 - timeBox->width() / 2, row}, anchor::kRight);

    const float line = height - kTextDepth;
    scoreLabel = hudLayer->addChild(makeLabel("0", {.size = kFontSize, .position = {width / 2 + 20, line}}));
    timeLabel =
        hudLayer->addChild(makeLabel(clockText(timeLeft), {.size = kFontSize, .position = {width - 100, line}}));
}

void Gui::addPauseButton() {
    pauseMenu = hudLayer->addChild(make<Menu>());
    const Vec2 corner = safeArea().origin + Vec2{kScreenMargin, kScreenMargin};
    const auto onTap = [this] { pause(); };
    addButton(*pauseMenu, "button_pause.png", corner, onTap, anchor::kBottomLeft)->setScale(0.7f);
}

// The countdown

void Gui::startTimer() {
    // Remembered even while paused, so that `settlePause` can start the countdown later.
    timerStarted_ = true;
    if (timerStopped && !paused) scheduleTick();
}

void Gui::scheduleTick() {
    timerStopped = false;
    timeLabel->runAfter(1, [this] { updateTime(); });
}

void Gui::stopTimer() {
    // Drops a half-spent second and a running blink too; the next start waits a full second.
    timeLabel->stopAllActions();
    timerStopped = true;
}

void Gui::updateTime() {
    // This tick is spent. During the level's pause the chain ends here, and `startTimer` can then
    // schedule a new tick.
    timerStopped = true;
    if (paused) return;
    timeLabel->setText(clockText(--timeLeft));
    scheduleTick();
    // One second longer than the time left, so that the blink is still going when zero removes it.
    if (timeLeft == kWarningSeconds) blinkAction = timeLabel->run(blink(kWarningSeconds + 1, kWarningSeconds + 1));
    if (timeLeft == 0) {
        removeBlink();
        timeLabel->setColour(colour::kRed);
    }
}

void Gui::removeBlink() {
    if (blinkAction) std::exchange(blinkAction, nullptr)->stop();
    timeLabel->setOpacity(255);
}

// Pausing

void Gui::pause() {
    if (PauseAlert::shownOn(*hudLayer)) return;
    pausedByPlayer_ = true;
    stopTimer();
    settlePause();
    hudLayer->addChild(PauseAlert::createPauseAlert(), GenericAlert::kTopZ);
}

void Gui::setHeld(bool held) {
    pauseMenu->setEnabled(!held);
    heldByLevel_ = held;
    settlePause();
}

void Gui::resumeGame() {
    heldByLevel_ = false;
    timerStarted_ = true;
    settlePause();
}

void Gui::settlePause() {
    // If the player pauses and continues during the level's hold, the first flag keeps this true.
    paused = heldByLevel_ || pausedByPlayer_;
    if (timerStarted_) startTimer();
}

// What it shows

void Gui::refreshCheese(int count) {
    if (std::exchange(shownCheese, count) == count) return;
    const int slots = static_cast<int>(emptySlots.size());
    for (int index = 0; index < slots; ++index) {
        // With 4 slots and a count of 1, just index 3 is filled, the leftmost.
        const bool filled = index >= slots - count;
        emptySlots[index]->setVisible(!filled);
        takenSlots[index]->setVisible(filled);
    }
}

void Gui::addScore(int points) {
    score += points;
    scoreLabel->setText(std::to_string(score));
}

void Gui::revive() {
    stopTimer();
    timeLabel->setColour(colour::kWhite);
    // From 5 this gives 125, and from -10 it gives 110. The label shows the change at the next
    // tick.
    timeLeft += kReviveSeconds;
}

void Gui::refresh() {
    stopTimer();
    timeLabel->setColour(colour::kWhite);
    timeLeft = startTime;
    // Taking away the whole score leaves 0 and rewrites the label.
    addScore(-score);
    refreshCheese(0);
    heldByLevel_ = false;
    settlePause();
}

}  // namespace mippo
