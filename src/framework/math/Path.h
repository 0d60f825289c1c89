#pragma once

#include <functional>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"

namespace frw::math {

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

struct FloatColour {
    float r = 0, g = 0, b = 0, a = 0;
};

/// What every key-frame track offers. A track ignores keys of a type that is not its own.
class pathbase {
public:
    /// As a key's duration: an equal share of the track's.
    static constexpr float kDefaultTime = -1;

    virtual ~pathbase() = default;

    /// Back to idle, without keys, loop or end callback.
    virtual void reset() = 0;
    /// True unless it is running.
    virtual bool done() const = 0;

    /// Appends a key, from which the track takes `seconds` to reach the next.
    virtual void push(float value, float seconds = kDefaultTime) = 0;
    virtual void push(int, float = kDefaultTime) {}
    virtual void push(mippo::Vec2, float = kDefaultTime) {}
    virtual void push(Vec3, float = kDefaultTime) {}
    virtual void push(FloatColour, float = kDefaultTime) {}
    virtual void push(mippo::Colour, float = kDefaultTime) {}

    /// Sets the duration. It is shared between the keys, not the segments: two keys ramp in half of it.
    virtual void time(float seconds) = 0;
    /// Starts from the first key. An idle track without keys or duration stays idle.
    virtual void run() = 0;
    virtual void loop(bool on) = 0;
    /// Called once, when the next segment ends.
    virtual void setFuncEnd(std::function<void()> callback) = 0;
};

template <class T>
class path;

/// Plays through a list of numbers, in a straight line from each to the next.
template <>
class path<float> : public pathbase {
public:
    explicit path(float duration = 1, const std::vector<float>& keys = {});

    using pathbase::push;
    void push(float value, float seconds = kDefaultTime) override;
    void reset() override;
    bool done() const override { return state != State::Running; }
    void time(float seconds) override;
    void run() override;
    void loop(bool on) override { looping = on; }
    void setFuncEnd(std::function<void()> callback) override { onEnd = std::move(callback); }

    /// Advances by `dt` and returns the value: the first key (or 0) while idle, the last when done.
    /// `progress` receives the elapsed share of all the keys' durations, and 0 when done.
    float update(float dt, float* progress = nullptr);

private:
    enum class State { Idle = 0, Running = 2, Done = 3 };

    bool prepare();
    void shareDuration();
    float finishSegment(float length);

    int segment = 0;
    float segmentTime = 0;
    float duration;
    float elapsed = 0;
    float totalTime = 0;
    float keyTime = 0;
    bool looping = false;
    std::function<void()> onEnd;
    State state = State::Idle;
    std::vector<float> keys;
    std::vector<float> keyTimes;
    float current = 0;
};

}  // namespace frw::math
