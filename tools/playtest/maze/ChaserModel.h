#pragma once

#include "maze/actors/Cat.h"

namespace mippo::playtest {

/// What a chaser will probably do. It runs in straight lines, and takes the first turn that it comes to.
class ChaserModel {
public:
    explicit ChaserModel(const Cat& chaser);

    /// Mippo is at `mouse`, looking in that direction.
    void step(float dt, Vec2 mouse, int mouseDirection);
    /// From 0 to 1: how near it is to catching Mippo.
    float threatTo(Vec2 mouse) const;
    bool isAfterMouse() const { return doing_ == Doing::Chasing || doing_ == Doing::Jumping; }

private:
    enum class Doing { Resting, Watching, Patrolling, Chasing, Jumping, Haunting };

    void look(Vec2 mouse);
    void patrol(float distance);
    void jump(float dt);
    /// True on arrival.
    bool advance(float distance);

    const Cat* real_;
    Doing doing_ = Doing::Resting;
    Vec2 position_;
    Vec2 target_;
    ConeView cone_;
    int direction_ = -1;
    std::size_t pathCellsWalked_ = 0;
    const Waypoint* waypoint_;
    const Waypoint* cameFrom_;
    float crouchLeft_ = 0;
    bool frozen_ = false;
};

}  // namespace mippo::playtest
