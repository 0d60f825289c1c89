#include "framework/math/Path.h"

#include <algorithm>
#include <utility>

namespace frw::math {

path<float>::path(float duration, const std::vector<float>& keys)
    : duration(duration), keys(keys), keyTimes(keys.size(), kDefaultTime) {}

void path<float>::push(float value, float seconds) {
    keys.push_back(value);
    keyTimes.push_back(seconds);
}

void path<float>::reset() { *this = path(duration); }

void path<float>::time(float seconds) {
    duration = seconds;
    shareDuration();
}

void path<float>::run() {
    if (state == State::Idle && !prepare()) return;
    segment = 0;
    segmentTime = 0;
    elapsed = 0;
    state = State::Running;
}

float path<float>::update(float dt, float* progress) {
    if (state == State::Idle) return keys.empty() ? 0 : keys.front();
    if (state == State::Done && progress) *progress = 0;
    if (state == State::Done || duration == 0) return keys.back();

    segmentTime += dt;
    elapsed += dt;
    if (progress) *progress = totalTime > 0 ? std::min(elapsed / totalTime, 1.0f) : 1;

    // A key pushed after the start has not been given its share yet.
    const float length = keyTimes[segment] < 0 ? keyTime : keyTimes[segment];
    if (segmentTime > length) return finishSegment(length);

    const float from = keys[segment];
    const float to = segment + 1 < std::ssize(keys) ? keys[segment + 1] : from;
    current = length > 0 ? from + segmentTime / length * (to - from) : to;
    return current;
}

bool path<float>::prepare() {
    totalTime = 0;
    if (keys.empty() || duration == 0) return false;
    shareDuration();
    for (float& seconds : keyTimes) {
        if (seconds < 0) seconds = keyTime;
        totalTime += seconds;
    }
    return true;
}

void path<float>::shareDuration() {
    if (!keys.empty()) keyTime = duration / static_cast<float>(keys.size());
}

float path<float>::finishSegment(float length) {
    segmentTime -= length;
    ++segment;
    if (segment + 1 >= std::ssize(keys)) {
        segment = static_cast<int>(keys.size()) - 1;
        state = State::Done;
        if (looping) run();
    }
    const float value = keys[segment];
    // Last of all, so that the callback may reset or restart the track.
    if (const auto callback = std::exchange(onEnd, nullptr)) callback();
    return value;
}

}  // namespace frw::math
