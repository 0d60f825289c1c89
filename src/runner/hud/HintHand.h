#pragma once

#include "engine/scene/Sprite.h"
#include "runner/obstacles/ObstacleKind.h"

namespace mippo {

class RunnerObstacle;

/// The hand that shows a lesson's gestures. It starts hidden.
class HintHand final : public Sprite {
public:
    using Gesture = mippo::Gesture;
    enum class Showing { Once, UntilDismissed };

    /// Where its pictures put the fingertip, from their lower-left corner.
    static constexpr Vec2 kFingertip{37, 129};

    HintHand();

    /// Shows the move that gets the hero past `obstacle`, or nothing for none. A tap is always shown until dismissed:
    /// on the obstacle when the run waits for it, and otherwise where the boxes pass.
    void demonstrate(const RunnerObstacle* obstacle, Showing showing);
    void dismiss();
    /// What it has shown since it was last dismissed.
    Gesture shown() const { return shown_; }

private:
    void swipe(Vec2 from, Vec2 to, Showing showing);
    /// `awaited` is null while the run goes on.
    void tap(const RunnerObstacle* awaited);

    Gesture shown_ = Gesture::None;
};

}  // namespace mippo
