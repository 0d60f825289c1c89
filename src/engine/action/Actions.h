#pragma once

#include <functional>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

// The kinds of action: `logo->run(sequence(delay(0.3f), fadeIn(0.1f), call([this] { next(); })))`.
// All move at a constant rate. One of no duration takes effect at its first step.
namespace mippo {

/// Moves add to whatever else shifts the node meanwhile.
Ref<Action> moveTo(float seconds, Vec2 position);
Ref<Action> moveBy(float seconds, Vec2 offset);
/// Along a cubic curve from the node's position, through points of the parent's space...
Ref<Action> bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
/// ...or through points counted from where the node starts.
Ref<Action> bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Ref<Action> place(Vec2 position);

Ref<Action> scaleTo(float seconds, float scale);
Ref<Action> scaleTo(float seconds, float scaleX, float scaleY);
Ref<Action> scaleBy(float seconds, float factor);
/// The short way round.
Ref<Action> rotateTo(float seconds, float degrees);
Ref<Action> rotateBy(float seconds, float degrees);

/// Fades start from the node's current opacity.
Ref<Action> fadeTo(float seconds, int opacity);
Ref<Action> fadeIn(float seconds);
Ref<Action> fadeOut(float seconds);
/// Off, then on, `times` times; gives the node its earlier visibility back when it ends or is stopped.
Ref<Action> blink(float seconds, int times);
Ref<Action> show();
Ref<Action> hide();
Ref<Action> toggleVisibility();

Ref<Action> delay(float seconds);
/// The callback may stop its own action or remove its own node.
Ref<Action> call(std::function<void()> callback);
/// Removing a node ends its actions, so this comes last in a sequence.
Ref<Action> removeSelf();

/// One after another; time left over by one carries into the next.
Ref<Action> sequence(std::vector<Ref<Action>> steps);
template <class... Rest>
Ref<Action> sequence(Ref<Action> first, Ref<Action> second, const Rest&... rest) {
    return sequence(std::vector<Ref<Action>>{std::move(first), std::move(second), rest...});
}
/// All at once, until the longest has ended.
Ref<Action> spawn(std::vector<Ref<Action>> parts);
template <class... Rest>
Ref<Action> spawn(Ref<Action> first, Ref<Action> second, const Rest&... rest) {
    return spawn(std::vector<Ref<Action>>{std::move(first), std::move(second), rest...});
}
Ref<Action> repeat(Ref<Action> action, int times);
Ref<Action> repeatForever(Ref<Action> action);

/// Run by a layer, for ever: shifts it so that `followed`, a node in its space, is in the middle of the window,
/// but shows nothing outside `bounds`. On an axis where `bounds` is smaller than the window it is centred.
Ref<Action> follow(Node& followed, Rect bounds);

}  // namespace mippo
