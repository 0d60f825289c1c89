// Actions made of other actions.

#include <algorithm>

#include "engine/action/Actions.h"

namespace mippo {
namespace {

// Rounds are counted up from 0, so the test against this value does not end the loop.
constexpr int kForever = -1;

/// Runs its steps in order, `rounds` times over.
class Sequence : public Action {
public:
    Sequence(std::vector<Ref<Action>> steps, int rounds) : steps_(std::move(steps)), rounds_(rounds) {}

    void begin(Node&) override {
        ++generation_;
        index_ = 0;
        round_ = 0;
        // Steps are begun only when their turn comes, so each one reads the node as the step
        // before left it.
        stepBegun_ = false;
    }

    std::optional<float> advance(Node& target, float dt) override {
        const unsigned generation = generation_;
        // An endless sequence whose round takes no time gets one round a frame.
        std::optional<float> dtAtRoundStart = index_ == 0 && !stepBegun_ ? std::optional(dt) : std::nullopt;

        // Zero rounds or no steps at all finish at once, with dt unused.
        while (round_ != rounds_ && !steps_.empty()) {
            if (!std::exchange(stepBegun_, true)) steps_[index_]->begin(target);
            const auto leftOver = steps_[index_]->advance(target, dt);
            const bool interrupted = generation != generation_;
            // After an interruption the fields belong to another run, or to none, so they must not
            // be touched here.
            if (!leftOver || interrupted) return std::nullopt;

            dt = *leftOver;
            stepBegun_ = false;
            if (++index_ < steps_.size()) continue;
            index_ = 0;
            ++round_;
            // An equal dt means the whole round used no time, and looping on would hang the frame.
            // A round that began in an earlier frame has an empty value here, which never equals
            // dt.
            if (rounds_ == kForever && std::exchange(dtAtRoundStart, dt) == dt) return std::nullopt;
        }
        return dt;
    }

    void abort(Node& target) override {
        ++generation_;
        // Only the step in progress is aborted; those finished or not yet begun have nothing to
        // undo.
        if (std::exchange(stepBegun_, false)) steps_[index_]->abort(target);
    }

private:
    std::vector<Ref<Action>> steps_;
    int rounds_;
    int round_ = 0;
    std::size_t index_ = 0;
    bool stepBegun_ = false;
    /// Changes when a callback stops or restarts the sequence under its own feet.
    unsigned generation_ = 0;
};

// Advances its parts side by side. unfinished_ holds plain pointers, which stay valid because
// parts_ owns the actions and is not changed after construction.
class Spawn : public Action {
public:
    explicit Spawn(std::vector<Ref<Action>> parts) : parts_(std::move(parts)) {}

    void begin(Node& target) override {
        ++generation_;
        unfinished_.assign(parts_.begin(), parts_.end());
        for (Action* part : unfinished_) part->begin(target);
    }

    std::optional<float> advance(Node& target, float dt) override {
        const unsigned generation = generation_;
        float leastLeftOver = dt;
        for (auto part = unfinished_.begin(); part != unfinished_.end();) {
            const auto leftOver = (*part)->advance(target, dt);
            // This check comes before part is used again: a restart or an abort has replaced the
            // list, and the iterator with it.
            if (generation != generation_) return std::nullopt;
            // The part that ends last decides: if two parts leave 0.01 and 0.005 s, 0.005 is
            // returned. One still running counts as 0.
            leastLeftOver = std::min(leastLeftOver, leftOver.value_or(0));
            part = leftOver ? unfinished_.erase(part) : part + 1;
        }
        return unfinished_.empty() ? std::optional(leastLeftOver) : std::nullopt;
    }

    void abort(Node& target) override {
        ++generation_;
        // Emptying the list first means that a second abort finds nothing to do.
        for (Action* part : std::exchange(unfinished_, {})) part->abort(target);
    }

private:
    std::vector<Ref<Action>> parts_;
    std::vector<Action*> unfinished_;
    unsigned generation_ = 0;
};

}  // namespace

Ref<Action> sequence(std::vector<Ref<Action>> steps) { return make<Sequence>(std::move(steps), 1); }
Ref<Action> spawn(std::vector<Ref<Action>> parts) { return make<Spawn>(std::move(parts)); }

Ref<Action> repeat(Ref<Action> action, int times) {
    // A negative count becomes 0, as -1 would mean for ever.
    return make<Sequence>(std::vector{std::move(action)}, std::max(times, 0));
}

Ref<Action> repeatForever(Ref<Action> action) { return make<Sequence>(std::vector{std::move(action)}, kForever); }

}  // namespace mippo
