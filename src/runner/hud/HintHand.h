#pragma once

#include "engine/scene/Sprite.h"
#include "runner/obstacles/ObstacleKind.h"

namespace mippo {

/// The hand that shows a lesson's gestures. It starts hidden.
class HintHand final : public Sprite {
public:
    using Gesture = mippo::Gesture;
    enum class Showing { Once, UntilDismissed };

    HintHand();

    /// A tap is always shown until dismissed; `Gesture::None` shows nothing.
    void demonstrate(Gesture gesture, Showing showing);
    void dismiss();
    /// What it has shown since it was last dismissed.
    Gesture shown() const { return shown_; }

private:
    void swipe(Vec2 from, Vec2 to, Showing showing);

    Gesture shown_ = Gesture::None;
};

}  // namespace mippo
