#pragma once

#include <optional>

#include "match3/board/GridLayer.h"
#include "services/LevelId.h"

namespace mippo {

class ChaseStrip;
class MenuItem;

/// A match-three level. Every wave on the board pushes Mippo further ahead of Zorv; between waves he drifts back.
class Match3Scene : public Layer, public BoardOwner {
public:
    enum class Button { Pause = 91, Quit = 99 };

    /// Stores the level as the current one, and builds its scene.
    static Ref<Scene> createScene(LevelId level);
    explicit Match3Scene(LevelId level);

    /// Moves Mippo on, and ends the level when Zorv has caught up.
    void update(float dt) override;
    void updateScore(int score);
    /// Throws the wave's tiles at Zorv and sends Mippo ahead; true when that takes him past the win line.
    bool incScore(int points) override;
    /// Leaves for the results, paying a win by the score. Only the first result of a level counts.
    void showGameOver(LevelResult result) override;

    void menuPressed(Button button);
    void resumeGame();
    void changeState(int state) { state_ = state; }

    GridLayer& board() const { return *board_; }
    int score() const { return score_; }

private:
    void addPosts();
    void addGui();
    void moveHero(float dt);
    void quit();
    void pauseChase();
    bool hasStageToItself() const;

    GridLayer* board_ = nullptr;
    ChaseStrip* strip_ = nullptr;
    MenuItem* quitItem_ = nullptr;

    /// Points a second.
    const float driftSpeed_;
    float loseLine_ = 0;
    float winLine_ = 0;
    /// The x that Mippo is running ahead to.
    std::optional<float> target_;
    int score_ = 0;
    int state_ = 0;
    bool escaped_ = false;
    bool finished_ = false;
};

}  // namespace mippo
