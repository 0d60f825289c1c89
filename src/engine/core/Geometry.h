#pragma once

#include <cmath>
#include <numbers>

// Points, sizes and transforms. The origin is bottom left, y points up, and angles run clockwise in degrees.
namespace mippo {

constexpr float toRadians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
constexpr float toDegrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any pair of numbers, so that layout code can mix whole and fractional ones in braces.
    template <class X, class Y>
    constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    float length() const { return std::sqrt(x * x + y * y); }
    float distanceTo(Vec2 other) const { return (other - *this).length(); }
    /// The same direction with length 1; zero stays zero.
    Vec2 normalized() const { return *this == Vec2{} ? Vec2{} : *this / length(); }
    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W width, H height) : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    template <class X, class Y, class W, class H>
    constexpr Rect(X x, Y y, W width, H height) : origin(x, y), size(width, height) {}

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }

    /// Points on the edge are inside.
    constexpr bool contains(Vec2 p) const { return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top(); }
    /// Rectangles that only touch do intersect.
    constexpr bool intersects(const Rect& other) const {
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
    }
    /// The shared area; of no size when there is none.
    Rect intersection(const Rect& other) const;
    constexpr bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Transform translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Transform scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the transformed corners.
    Rect apply(const Rect& rect) const;
    /// A transform that flattens everything has no inverse; the result then sends every point far away.
    Transform inverse() const;

    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
};

/// The nine usual anchor points.
namespace anchor {
constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
}  // namespace anchor

}  // namespace mippo
