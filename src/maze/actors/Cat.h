#pragma once

#include "maze/actors/Actor.h"

namespace mippo {

/// A chaser of any kind: Zorv, a cat friend, a robot or a ghost. All but the ghost need `setRoute`.
class Cat : public Actor {
public:
    Cat(ChaserKind chaserKind, OnActorListener& cards);

    virtual void Hit() {}
    /// Shows one of the icons at the window's edge while the chaser is out of sight.
    void placeEdgeIcon();

    Ref<Sprite> chasingIcon;
    Ref<Sprite> patrolIcon;

private:
    void dressAsCat(const std::string& prefix);
    void dressAsRobot();
    void dressAsGhost();
    void addStunEffects();
};

}  // namespace mippo
