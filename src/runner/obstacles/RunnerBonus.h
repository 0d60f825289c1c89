#pragma once

#include "runner/data/RunnerGameData.h"
#include "runner/obstacles/RunnerObstacle.h"

namespace mippo {

/// A pickup: an obstacle that the hero takes instead of hitting.
class RunnerBonus : public RunnerObstacle {
public:
    RunnerBonus(const std::string& /*name*/, int laneNumber) : RunnerObstacle("Bonus", laneNumber) {}

    bool IsBonus() const override { return true; }
    void Hit() override { OnTake(); }
    /// Shows that it has been taken; the runner's data grants it.
    virtual void OnTake() {}
    void OnDestroy() override { dead_ = true; }
    /// Unlike the obstacle's, this only marks it dead: it goes on scrolling.
    void _destroy() { dead_ = true; }
    Size GetSize() const override { return mainSprite() ? mainSprite()->bounds().size : Size{}; }

    BonusType bonusType = BonusType::None;

protected:
    /// Floats the picture in its lane.
    void showInLane(std::string_view frame, int frames = 0);
};

/// A spinning cheese.
class RunnerBonusCoin final : public RunnerBonus {
public:
    static Ref<RunnerObstacle> create(const std::string& name, int lane) { return make<RunnerBonusCoin>(name, lane); }
    RunnerBonusCoin(const std::string& typeName, int laneNumber);

    void OnShowed() override;
    /// Flies up to the score.
    void OnTake() override;
    void OnDestroy() override;
    void movePosX(float /*x*/) {}
    void movePosY(float /*y*/) {}
};

/// The word hunt's next letter. It is dead from the start when the hunt offers none.
class RunnerBonusLetter final : public RunnerBonus {
public:
    static Ref<RunnerObstacle> create(const std::string& name, int lane) { return make<RunnerBonusLetter>(name, lane); }
    RunnerBonusLetter(const std::string& typeName, int laneNumber);

    void OnTake() override;

private:
    /// Pictures keep only a view of their frame's name.
    std::string frame_;
};

}  // namespace mippo
