/*
 * Dresses the mouse in the frames of the current costume and hands the start of a touch to the
 * path sampler.
 */
#include "maze/actors/Mouse.h"

#include "services/Utils.h"

namespace mippo {
namespace {

constexpr float kRadius = 6;
constexpr Vec2 kFeet{0.5f, 0.2f};
constexpr float kEyesFrameDelay = 0.3f;

}  // namespace

// `pathSampler` is built before `createActor` runs, so its constructor may keep `*this` but cannot
// count on the sprites yet.
Mouse::Mouse(TiledMap& levelMap, Node& layer, OnActorListener& cards) : pathSampler(*this, levelMap) {
    listener = &cards;
    radius = kRadius;
    const std::string prefix = "classic_" + utils().getCostumeName() + "_";
    createActor(prefix + "walk_down_01.png", "");
    bodySprite->setAnchor(kFeet);
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        // For direction 1 the walk frames begin with `prefix` and `walk_rightup_`.
        const std::string way = std::string(kDirectionWords[direction]) + "_";
        loadLoop(anim::kWalk + direction, (prefix + "walk_").append(way), 14);
        loadLoop(anim::kIdle + direction, (prefix + "idle_").append(way), 1);
    }
    loadLoop(anim::kDeath, prefix + "die_", 15);
    LoadAnim("Eyes_Frame", -1, kEyesFrameDelay, false, 1, 3, anim::kEyes, "", false);
    animationId = anim::kWalk;
    createPathRoute(layer);
}

void Mouse::TouchedStart(Vec2 touch, Vec2 mippoPosition) {
    poolIndex = 0;
    pathSampler.start(touch, mippoPosition);
}

}  // namespace mippo
