#pragma once

#include <string_view>

namespace mippo {

class TutorialAlert;
struct LevelResult;

/// How the level manager reaches the HUD, the alerts and the other screens. Times are in seconds.
class OnGameSceneListener {
public:
    virtual void addScore(int points) = 0;
    virtual void addTotalTime(int seconds) = 0;
    /// Both do nothing when there is no such alert.
    virtual void closeReviveAlert() = 0;
    virtual void closeTutorialAlert() = 0;
    /// Shows a hint; closing it calls the manager's `closeTutorial(afterOpening)`.
    virtual TutorialAlert* createTutorialAlert(std::string_view title, std::string_view text,
                                               std::string_view pictureFrame, bool afterOpening) = 0;
    /// Leaves for the main menu.
    virtual void exitGame() = 0;
    virtual void gameOver() = 0;
    virtual int getCurrentScore() const = 0;
    /// How many big cheeses the HUD shows as taken.
    virtual int getCurrentTolen() const = 0;
    /// Paused by `setPauseGui` or by the player.
    virtual bool getGuiPaused() const = 0;
    /// The time left; negative once it has run out.
    virtual int getRealTime() const = 0;
    virtual int getStartTime() const = 0;
    virtual int getTotalTime() const = 0;
    /// Does nothing while one is open.
    virtual void openReviveAlert() = 0;
    virtual void refreshCheese(int count) = 0;
    virtual void refreshGui() = 0;
    virtual void resumeGame() = 0;
    virtual void reviveGui() = 0;
    /// Neither this nor `resumeGame` ends a pause of the player's.
    virtual void setPauseGui(bool paused) = 0;
    /// Leaves for the results.
    virtual void showGameOver(const LevelResult& result) = 0;
    virtual void startTimer() = 0;
    virtual void stopBlink() = 0;

protected:
    ~OnGameSceneListener() = default;
};

}  // namespace mippo
