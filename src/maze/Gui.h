#pragma once

#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

namespace mippo {

/// The maze's head-up display: big cheese slots, score, countdown and pause button.
/// Both the level and the player can pause it, and it goes on only when neither does.
class Gui {
public:
    /// Builds it on the layer, with the countdown not yet running.
    void init(Node& layer, int bigCheeseCount, int seconds);
    /// The middle of the `number`-th slot from the left.
    static Vec2 slotPosition(float slotWidth, int number);

    /// Lets the countdown run whenever the HUD is not paused. There is never more than one.
    void startTimer();
    /// One second passes. After zero the time shown counts up again, in red.
    void updateTime();
    void removeBlink();

    /// The player's pause: opens the pause alert over all else, unless it shows already. Continuing there ends it.
    void pause();
    /// The level's pause, which also disables the pause button.
    void setHeld(bool held);
    /// Ends the level's pause, and starts the countdown.
    void resumeGame();

    /// Fills that many slots.
    void refreshCheese(int count);
    void addScore(int points);
    /// Grants two more minutes.
    void revive();
    /// Starts over, for a restart.
    void refresh();
    void debugNext() {}

    /// The rightmost first.
    std::vector<Sprite*> emptySlots;
    std::vector<Sprite*> takenSlots;
    Ref<Action> blinkAction;
    int score = 0;
    int shownCheese = 0;
    Node* hudLayer = nullptr;
    Menu* pauseMenu = nullptr;
    /// By the level or by the player.
    bool paused = false;
    /// Negative once the time has run out.
    int timeLeft = 0;
    int startTime = 0;
    Sprite* scoreBox = nullptr;
    Label* scoreLabel = nullptr;
    Sprite* scoreIcon = nullptr;
    Sprite* timeBox = nullptr;
    Label* timeLabel = nullptr;
    Sprite* timeIcon = nullptr;
    /// No tick is on its way.
    bool timerStopped = true;

private:
    void addSlots(int count);
    void addBoxes();
    void addPauseButton();
    void settlePause();
    void scheduleTick();
    void stopTimer();

    bool heldByLevel_ = false;
    bool pausedByPlayer_ = false;
    bool timerStarted_ = false;
};

}  // namespace mippo
