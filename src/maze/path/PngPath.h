#pragma once

#include <array>

#include "engine/scene/Sprite.h"

namespace mippo {

/// One straight leg of the drawn path: a line of dots that Mippo eats up as he walks.
class PngPath {
public:
    static constexpr int kDotCount = 30;

    /// Adds the dots to the layer, hidden.
    void create(Node& layer);
    /// Lays the leg. Without `exactEnd`, `to` becomes the position of its last dot.
    void setPos(Vec2 start, Vec2 end);
    void Calculate(Vec2 start, Vec2 end);
    /// Hides the dot at that point and all before it.
    void checkPos(Vec2 point);
    /// Shrinks the big dot that marks the end of the path.
    void removeBigOne();
    void clean();
    /// Lays it again, to another end.
    void refresh(Vec2 end);
    static float getDistance(Vec2 a, Vec2 b) { return a.distanceTo(b); }

    Vec2 from;
    Vec2 to;
    bool exactEnd = false;
    int lastIndex = 0;
    std::array<Sprite*, kDotCount> dots{};

private:
    bool showsDots_ = false;
};

}  // namespace mippo
