#pragma once

#include <vector>

#include "engine/action/Action.h"
#include "engine/graphics/SpriteFrame.h"

namespace mippo {

/// A strip of frames. It is only data, so any number of sprites can play it at once.
struct Animation : RefCounted {
    Animation(std::vector<Ref<SpriteFrame>> frames, float delay, int loops = 1, bool restoresFrame = false)
        : frames(std::move(frames)), delay(delay), loops(loops), restoresFrame(restoresFrame) {}

    /// Of all its loops together.
    float duration() const { return delay * static_cast<float>(frames.size()) * static_cast<float>(loops); }

    std::vector<Ref<SpriteFrame>> frames;
    /// Seconds a frame.
    float delay;
    /// Below 0 means for ever.
    int loops;
    /// Puts the sprite's earlier frame back when it ends or is stopped.
    bool restoresFrame;
};

/// Plays an animation on a sprite. The first frame shows at the first step.
class Animate : public Action {
public:
    explicit Animate(Ref<Animation> animation) : animation_(std::move(animation)) {}

    const Ref<Animation>& animation() const { return animation_; }
    /// The index of the frame shown last; 0 before the first.
    int frameIndex() const { return frameIndex_; }

    void begin(Node& target) override;
    std::optional<float> advance(Node& target, float dt) override;
    void abort(Node& target) override;

private:
    Ref<Animation> animation_;
    Ref<SpriteFrame> earlierFrame_;
    float elapsed_ = 0;
    int frameIndex_ = 0;
};

inline Ref<Animate> animate(Ref<Animation> animation) { return make<Animate>(std::move(animation)); }

}  // namespace mippo
