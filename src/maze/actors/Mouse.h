#pragma once

#include "maze/actors/Actor.h"
#include "maze/path/QelSplinePath.h"

namespace mippo {

/// Mippo in the costume in use, led by a finger. Touches are in map points.
class Mouse : public Actor {
public:
    /// The dots of his path go into `layer`.
    Mouse(TiledMap& levelMap, Node& layer, OnActorListener& cards);

    void TouchedStart(Vec2 touch, Vec2 mippoPosition);
    void TouchedMove(Vec2 touch) { pathSampler.onMove(touch); }
    void TouchedEnd(Vec2 touch) { pathSampler.onEnd(touch); }
    void Hit() {}

    QelSplinePath pathSampler;
};

}  // namespace mippo
