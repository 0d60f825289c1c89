/*
 * Works out overlaps, boxes around transformed rectangles, and inverse transforms.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace mippo {

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
    const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
    // A gap would give a negative size: spans 0 to 2 and 5 to 8 give 2 - 5 = -3, which becomes 0.
    return {low, {std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)}};
}

Rect Transform::apply(const Rect& rect) const {
    const Size size{std::abs(a * rect.size.width) + std::abs(c * rect.size.height),
                    std::abs(b * rect.size.width) + std::abs(d * rect.size.height)};
    // Only negative parts move the lowest corner: with a = 0, c = -1 and height 4 it lies 4 to the
    // left.
    const Vec2 toLowest{std::min(a * rect.size.width, 0.0f) + std::min(c * rect.size.height, 0.0f),
                        std::min(b * rect.size.width, 0.0f) + std::min(d * rect.size.height, 0.0f)};
    return {apply(rect.origin) + toLowest, size};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = -1e9f;
    const float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace mippo
