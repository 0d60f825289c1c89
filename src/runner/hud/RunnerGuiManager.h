#pragma once

#include "runner/RunnerSingleton.h"
#include "runner/hud/RunnerGuiBoxes.h"

namespace mippo {

/// The runner's HUD, which also keeps the run's books: lives, cheese, distance and the word hunt's letter.
/// During a run, reach it through `runnerHud()`.
class RunnerGuiManager final : public Node, public RunnerSingleton<RunnerGuiManager> {
public:
    RunnerGuiManager();

    void addLives(int count) { lives_->addLive(count); }
    int getLives() const { return lives_->getLive(); }
    void addCoins(int count) { score_->addCoins(count); }
    int getCoins() const { return score_->getCoins(); }
    void addBonusCoins(int count) { score_->addBonusCoins(count); }
    int getBonusCoins() const { return score_->getBonusCoins(); }
    void addBoost(int count) { score_->addBoost(count); }
    int getBoost() const { return score_->getBoost(); }
    void addLetter() { score_->gotLetter = true; }
    bool hasGotLetter() const { return score_->gotLetter; }
    /// Sets the goal to the length of that many column triples.
    void initializeTimer(int triples) { timer_->postInitialize(triples); }

    /// Pauses the run, or resumes it.
    static void setPause();
    void update(float dt) override { timer_->OnUpdate(dt); }

    RunnerGuiTimer& timer() const { return *timer_; }
    const RunnerGuiScore& score() const { return *score_; }

private:
    RunnerGuiTimer* timer_ = nullptr;
    RunnerGuiScore* score_ = nullptr;
    RunnerGuiVexaBox* lives_ = nullptr;
};

inline RunnerGuiManager& runnerHud() { return *RunnerGuiManager::getInstance(); }

}  // namespace mippo
