/*
 * Plays a strip of frames by turning elapsed time into a frame index at each step. A normal end
 * and an early stop both go through abort(), which puts back the frame saved in begin().
 */
#include "engine/action/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Sprite.h"

namespace mippo {

void Animate::begin(Node& target) {
    elapsed_ = 0;
    frameIndex_ = 0;
    const auto* sprite = dynamic_cast<Sprite*>(&target);
    earlierFrame_ = sprite && animation_ && animation_->restoresFrame ? sprite->frame() : nullptr;
}

std::optional<float> Animate::advance(Node& target, float dt) {
    auto* sprite = dynamic_cast<Sprite*>(&target);
    // With nothing to play, it finishes at once and passes on all its time.
    if (!sprite || !animation_ || animation_->frames.empty()) return dt;

    const Animation& strip = *animation_;
    const int count = static_cast<int>(strip.frames.size());
    const bool endless = strip.loops < 0 && strip.delay > 0;
    elapsed_ += dt;
    // Wrapping keeps the number small, so a long-running loop does not lose float precision.
    if (endless) elapsed_ = std::fmod(elapsed_, strip.delay * static_cast<float>(count));

    const bool finished = !endless && elapsed_ + kTimeSlack >= strip.duration();
    // A delay that is no positive number, from a damaged file, holds the first frame.
    const float framesShown = strip.delay > 0 ? std::fmod(elapsed_ / strip.delay, static_cast<float>(count)) : 0;
    // With 4 frames of 0.1 s, 0.55 s gives 5.5, wrapped to 1.5, so frame 1. At the end the wrap
    // would give frame 0, hence the explicit last index.
    frameIndex_ = finished ? count - 1 : std::clamp(static_cast<int>(framesShown), 0, count - 1);
    if (sprite->frame() != strip.frames[frameIndex_]) sprite->setFrame(strip.frames[frameIndex_]);
    if (!finished) return std::nullopt;

    abort(target);
    return std::clamp(elapsed_ - strip.duration(), 0.0f, dt);
}

void Animate::abort(Node& target) {
    auto* sprite = dynamic_cast<Sprite*>(&target);
    if (sprite && earlierFrame_) sprite->setFrame(std::exchange(earlierFrame_, nullptr));
}

}  // namespace mippo
