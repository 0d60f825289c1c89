#pragma once

#include "engine/input/Input.h"

namespace mippo {

/// Follows the stretch of a drag since the finger last turned round, left or right.
class Swipe {
public:
    void begin(const Touch& touch);
    void move(const Touch& touch);

    bool hasMoved() const { return moved_; }
    /// Of the last stretch; rightwards is positive.
    float distance(const Touch& touch) const { return touch.location.x - turnX_; }
    float seconds() const;

private:
    void turnAt(float x);

    float turnX_ = 0;
    double turnTime_ = 0;
    bool moved_ = false;
};

}  // namespace mippo
