#pragma once

#include "runner/scenery/RunnerBackground.h"

namespace mippo {

/// The strip that the hero runs on. It has the obstacles laid out, and its movement is the run's progress.
class RunnerBackgroundQelFloor final : public RunnerBackground {
public:
    void subScribeEvent() {}
    /// Leaves out the second piece from now, as a hole.
    void createEmpty() { holeState_ = HoleState::Asked; }
    /// Whether either of two window x positions, given as a point, lies over a hole.
    bool isOnEmptyFloor(Vec2 twoXs) const;

    /// This floor lays out the run, and moves the obstacles and the distance.
    bool createsObstacles = false;
    /// The images come in turn instead of at random.
    bool sequential = false;

private:
    enum class HoleState { None = 0, Asked = 1, Next = 2 };

    bool OnInit(const ImageNames& imageNames) override;
    void OnUpdate(float /*dt*/) override {}
    void onFloorSetted(RunnerPoolingSprites* piece) override;
    void onScrolled(float distance) override;
    int choosePool() override;
    void layOutRunFrom(const RunnerPoolingSprites& piece) const;

    int lastPool_ = 0;
    HoleState holeState_ = HoleState::None;
};

}  // namespace mippo
