#pragma once

#include "maze/GameManager.h"
#include "maze/Gui.h"
#include "services/PausableLevel.h"

namespace mippo {

class ReviveAlert;

/// The screen of a maze level: its manager, its HUD and its alerts.
class GameScene : public Layer, public WrapperXDelegate, public OnGameSceneListener, public PausableLevel {
public:
    /// Stores the level as the current one and builds it. Null when its files are unusable, which is reported.
    static Ref<Scene> createScene(LevelId level);

    void update(float dt) override { gameManager->update(dt); }
    /// The back key pauses, or continues from the pause alert.
    void onKeyReleased(Key key);
    void forcePause(bool on) { on ? gui.pause() : gui.resumeGame(); }
    bool showsPauseAlert() const override;
    void pauseForBackground() override { forcePause(true); }

    void addScore(int points) override { gui.addScore(points); }
    void addTotalTime(int seconds) override { gui.timeLeft += seconds; }
    void closeReviveAlert() override;
    void closeTutorialAlert() override;
    TutorialAlert* createTutorialAlert(std::string_view title, std::string_view text, std::string_view pictureFrame,
                                       bool afterOpening) override;
    void exitGame() override;
    void gameOver() override {}
    int getCurrentScore() const override { return gui.score; }
    int getCurrentTolen() const override { return gui.shownCheese; }
    bool getGuiPaused() const override { return gui.paused; }
    int getRealTime() const override { return gui.timeLeft; }
    int getStartTime() const override { return gui.startTime; }
    int getTotalTime() const override { return gui.timeLeft; }
    void openReviveAlert() override;
    void refreshCheese(int count) override { gui.refreshCheese(count); }
    void refreshGui() override { gui.refresh(); }
    void resumeGame() override { gui.resumeGame(); }
    void reviveGui() override { gui.revive(); }
    void setPauseGui(bool paused) override { gui.setHeld(paused); }
    void showGameOver(const LevelResult& result) override;
    void startTimer() override { gui.startTimer(); }
    void stopBlink() override { gui.removeBlink(); }

    GameManager* gameManager = nullptr;
    Gui gui;
    /// Null unless open.
    ReviveAlert* reviveAlert = nullptr;
    TutorialAlert* tutorialAlert = nullptr;

private:
    bool init();
    void listenToPlayer();
    void showOpeningHint(int levelNumber);
    /// Makes `tutorialAlert`, for the caller to add. The picture may be null.
    Ref<TutorialAlert> prepareTutorialAlert(std::string_view title, std::string_view text, const Ref<Node>& picture,
                                            bool afterOpening);
};

}  // namespace mippo
