/*
 * Makes the basic actions, nearly all of them by wrapping a lambda in a Tween or an Instant. A
 * Tween calls its plan in begin(), which reads the node's state and returns the function that
 * advance() then calls with the progress. Because start values are read that late, one action can
 * be run again, or come after others in a sequence, and set out from wherever the node is by then.
 * Time that an action did not need is returned to whoever advances it.
 */
#include "engine/action/Actions.h"

#include <algorithm>

#include "engine/scene/Stage.h"

namespace mippo {
namespace {

/// An action of fixed length, shown by its progress from 0 to 1.
class Tween : public Action {
public:
    using Apply = std::function<void(Node&, float progress)>;
    /// Looks at the node as the action begins, and returns how to show each moment.
    using Plan = std::function<Apply(Node&)>;

    Tween(float seconds, Plan plan) : seconds_(seconds), plan_(std::move(plan)) {}

    void begin(Node& target) override {
        elapsed_ = 0;
        if (plan_) apply_ = plan_(target);
    }

    // With 0.3 s to run, 0.29 s elapsed and a dt of 0.02, the node is shown at progress 1 and 0.01
    // s is handed back.
    std::optional<float> advance(Node& target, float dt) override {
        elapsed_ += dt;
        const bool finished = elapsed_ + kTimeSlack >= seconds_;
        // Passing exactly 1 at the end lands on the target without rounding error, and keeps a
        // tween of zero seconds from dividing by zero.
        if (apply_) apply_(target, finished ? 1 : elapsed_ / seconds_);
        if (!finished) return std::nullopt;
        // The slack can end a tween slightly early, which would make the difference negative,
        // hence the lower bound.
        return std::clamp(elapsed_ - seconds_, 0.0f, dt);
    }

private:
    float seconds_;
    float elapsed_ = 0;
    Plan plan_;
    Apply apply_;
};

// Switches visibility on and off by progress. holding_ is true between beginBlink() and
// endBlink(), so that the two calls stay paired whether the blink ends, is aborted or is begun
// again.
class Blink : public Tween {
public:
    Blink(float seconds, int times)
        : Tween(seconds, [this, times](Node& node) {
              if (!std::exchange(holding_, true)) node.beginBlink();
              return [this, times](Node& node, float progress) {
                  if (progress >= 1) return release(node);
                  // For two times, progress 0.1 gives 0.2 and hides the node, 0.3 gives 0.6 and
                  // shows it, and 0.6 gives 1.2, whose fraction 0.2 hides it again.
                  node.setVisible(std::fmod(progress * static_cast<float>(times), 1.0f) > 0.5f);
              };
          }) {}

    void abort(Node& target) override { release(target); }

private:
    void release(Node& node) {
        if (std::exchange(holding_, false)) node.endBlink();
    }

    bool holding_ = false;
};

// Applies its effect in a single step and returns all of dt, so the next step of a sequence starts
// in the same frame.
class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    std::optional<float> advance(Node& target, float dt) override {
        effect_(target);
        return dt;
    }

private:
    std::function<void(Node&)> effect_;
};

// Moves the target opposite to the wanted view. It has no end, so it runs until stopped, and its
// reference keeps the followed node alive until the action is destroyed.
class Follow : public Action {
public:
    Follow(Node& followed, Rect bounds) : followed_(&followed), bounds_(bounds) {}

    std::optional<float> advance(Node& target, float) override {
        const Size window = windowSize();
        target.setPosition({-viewStart(followed_->x(), bounds_.left(), bounds_.size.width, window.width),
                            -viewStart(followed_->y(), bounds_.bottom(), bounds_.size.height, window.height)});
        return std::nullopt;
    }

private:
    static float viewStart(float wantedCentre, float start, float length, float viewLength) {
        const float slack = length - viewLength;
        // With a window 960 wide and bounds from 0 to 2000, a node at 1500 puts the view's start
        // at 1020, and one at 1900 is held at 1040. Bounds only 600 wide give a slack of -360 and
        // a start of -180, which centres them. The clamp could not take that case, as its upper
        // limit would lie below its lower one.
        return slack < 0 ? start + slack / 2 : std::clamp(wantedCentre - viewLength / 2, start, start + slack);
    }

    Ref<Node> followed_;
    Rect bounds_;
};

Vec2 between(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

/// Leads the node along `path`, keeping whatever else has shifted it since the last step.
template <class Path>
Tween::Apply travel(const Node& node, Path path) {
    return [path, last = node.position(), drift = Vec2{}](Node& node, float progress) mutable {
        // If the last step left the node at x = 10 and something else moved it to 13, drift
        // becomes 3, and a path now at 20 puts it at 23. Two moves running at once therefore add
        // up instead of overwriting each other.
        drift += node.position() - last;
        last = path(progress) + drift;
        node.setPosition(last);
    };
}

Tween::Apply travelStraight(const Node& node, Vec2 end) {
    return travel(node, [start = node.position(), end](float t) { return between(start, end, t); });
}

Tween::Apply travelCurved(const Node& node, Vec2 control1, Vec2 control2, Vec2 end) {
    return travel(node, [=, start = node.position()](float t) {
        const float u = 1 - t;
        return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
    });
}

// Sets the scale outright, with no allowance for drift as in travel(): of two scalings at once,
// the one stepped last wins.
Tween::Apply scaleTowards(const Node& node, Vec2 end) {
    return [start = Vec2{node.scaleX(), node.scaleY()}, end](Node& node, float progress) {
        const Vec2 scale = between(start, end, progress);
        node.setScale(scale.x, scale.y);
    };
}

Tween::Apply turn(float from, float by) {
    return [=](Node& node, float progress) { node.setRotation(from + by * progress); };
}

}  // namespace

Ref<Action> moveTo(float seconds, Vec2 position) {
    return make<Tween>(seconds, [=](Node& node) { return travelStraight(node, position); });
}

Ref<Action> moveBy(float seconds, Vec2 offset) {
    // The offset is added when the action begins, so each repeat goes on from where the last one
    // stopped.
    return make<Tween>(seconds, [=](Node& node) { return travelStraight(node, node.position() + offset); });
}

Ref<Action> bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return make<Tween>(seconds, [=](Node& node) { return travelCurved(node, control1, control2, end); });
}

Ref<Action> bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return make<Tween>(seconds, [=](Node& node) {
        const Vec2 start = node.position();
        return travelCurved(node, start + control1, start + control2, start + end);
    });
}

Ref<Action> place(Vec2 position) {
    return make<Instant>([=](Node& node) { node.setPosition(position); });
}

Ref<Action> scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Ref<Action> scaleTo(float seconds, float scaleX, float scaleY) {
    return make<Tween>(seconds, [=](Node& node) { return scaleTowards(node, {scaleX, scaleY}); });
}

Ref<Action> scaleBy(float seconds, float factor) {
    return make<Tween>(seconds, [=](Node& node) {
        return scaleTowards(node, Vec2{node.scaleX(), node.scaleY()} * factor);
    });
}

Ref<Action> rotateTo(float seconds, float degrees) {
    return make<Tween>(seconds, [=](Node& node) {
        // The remainder lies between -180 and 180. From 350 to 10 degrees it is 20, so the turn
        // runs from -10, the same angle as 350, up to 10. Counting back from the goal makes the
        // node end on the requested number and not on 370.
        const float shortWay = std::remainder(degrees - node.rotation(), 360.0f);
        return turn(degrees - shortWay, shortWay);
    });
}

Ref<Action> rotateBy(float seconds, float degrees) {
    return make<Tween>(seconds, [=](Node& node) { return turn(node.rotation(), degrees); });
}

Ref<Action> fadeTo(float seconds, int opacity) {
    return make<Tween>(seconds, [=](Node& node) {
        return [opacity, from = node.opacity()](Node& node, float progress) {
            // The cast drops the fraction: halfway from 255 to 0 the change is -127, giving 128.
            // At progress 1 the result is exact.
            node.setOpacity(from + static_cast<int>(static_cast<float>(opacity - from) * progress));
        };
    });
}

Ref<Action> fadeIn(float seconds) { return fadeTo(seconds, 255); }
Ref<Action> fadeOut(float seconds) { return fadeTo(seconds, 0); }
Ref<Action> blink(float seconds, int times) { return make<Blink>(seconds, times); }

Ref<Action> show() {
    return make<Instant>([](Node& node) { node.setVisible(true); });
}

Ref<Action> hide() {
    return make<Instant>([](Node& node) { node.setVisible(false); });
}

Ref<Action> toggleVisibility() {
    return make<Instant>([](Node& node) { node.setVisible(!node.isVisible()); });
}

// Without a plan there is nothing to apply, so the tween only uses up time.
Ref<Action> delay(float seconds) { return make<Tween>(seconds, nullptr); }

Ref<Action> call(std::function<void()> callback) {
    return make<Instant>([callback = std::move(callback)](Node& node) {
        // Holds the node references that lineage() returns until the callback is over, since it
        // may remove the node.
        const auto keptAlive = node.lineage();
        if (callback) callback();
    });
}

Ref<Action> removeSelf() {
    return make<Instant>([](Node& node) { node.removeFromParent(); });
}

Ref<Action> follow(Node& followed, Rect bounds) { return make<Follow>(followed, bounds); }

}  // namespace mippo
