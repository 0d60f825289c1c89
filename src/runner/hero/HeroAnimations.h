#pragma once

#include "engine/action/Animation.h"

namespace mippo {

enum class HeroMove { Run, RunFast, JumpUp, Fall, Slide, Stumble, StumbleUp, Dash, Hit, Die, Revive };

/// One round of a move in the costume in use, from the animation cache.
Ref<Animate> heroAnimation(HeroMove move);

/// One round of the run at a pace of its own.
Ref<Animate> heroRunAnimation(float frameSeconds);

/// How far above the hero's position his feet are drawn, in the frame of `JumpUp` or `Fall` that shows now.
float heroFootOffset(HeroMove move);

}  // namespace mippo
