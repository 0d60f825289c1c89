/*
 * Turns a plain strip into the run's ground, with holes, the start of the obstacle layout and the
 * report of progress. New pieces pass through onFloorSetted, which settles whether they are holes
 * and may start the layout. Movement passes through onScrolled, which leaves the step in the
 * shared game data for the scenery set to pass on.
 */
#include "runner/scenery/RunnerBackgroundQelFloor.h"

#include <algorithm>

#include "engine/scene/Stage.h"
#include "runner/course/RunnerObstaclesManager.h"
#include "runner/hud/RunnerGuiManager.h"

namespace mippo {

bool RunnerBackgroundQelFloor::OnInit(const ImageNames& imageNames) {
    lastPool_ = 0;
    return makePools(imageNames);
}

int RunnerBackgroundQelFloor::choosePool() {
    // Steps on before it returns, so three images in turn come as 1, 2, 0, 1.
    lastPool_ = sequential ? (lastPool_ + 1) % poolCount() : RunnerBackground::choosePool();
    return lastPool_;
}

void RunnerBackgroundQelFloor::onFloorSetted(RunnerPoolingSprites* piece) {
    // Written for ordinary pieces too, since a pooled piece may have been a hole the last time.
    piece->empty = holeState_ == HoleState::Next;
    piece->GetSprite()->setVisible(!piece->empty);
    // After createEmpty the first new piece turns Asked into Next; the second is hidden and leaves
    // None.
    holeState_ = holeState_ == HoleState::Asked ? HoleState::Next : HoleState::None;
    layOutRunFrom(*piece);
}

void RunnerBackgroundQelFloor::layOutRunFrom(const RunnerPoolingSprites& piece) const {
    RunnerObstaclesManager* manager = RunnerObstaclesManager::_instance;
    const float centre = piece.getPosition().x;
    if (createsObstacles && manager && manager->isRunPending() && centre > windowSize().width) {
        manager->layOutRun(centre - piece.getSize().width / 2);
    }
}

void RunnerBackgroundQelFloor::onScrolled(float distance) {
    if (!createsObstacles) return;
    runnerData().floorMoved = true;
    runnerData().floorStep = distance * speedFactor;
    // Counts whole points: a distance of 3.8 adds -3.
    if (RunnerGuiManager* hud = RunnerGuiManager::getInstance()) hud->timer().addTimer(-std::trunc(distance));
}

bool RunnerBackgroundQelFloor::isOnEmptyFloor(Vec2 twoXs) const {
    return std::ranges::any_of(pieces(), [&](const RunnerPoolingSprites* piece) {
        if (!piece->empty) return false;
        const float centre = toWorld(piece->getPosition()).x;
        const float reach = piece->getSize().width / 2;
        return std::abs(twoXs.x - centre) < reach || std::abs(twoXs.y - centre) < reach;
    });
}

}  // namespace mippo
