#pragma once

#include "engine/scene/Sprite.h"

namespace mippo {

/// The hand that shows a lesson's gestures. It starts hidden.
class HintHand final : public Sprite {
public:
    enum class Gesture { None, SwipeUp, SwipeDown, SwipeRight, Tap };
    enum class Showing { Once, UntilDismissed };

    HintHand();

    /// What that level teaches with its hint of that number, counted from 0.
    static Gesture gestureOf(int levelIndex, int hintNumber);
    /// A tap is always shown until dismissed.
    void demonstrate(Gesture gesture, Showing showing);
    void dismiss();

private:
    void swipe(Vec2 from, Vec2 to, Showing showing);
};

}  // namespace mippo
