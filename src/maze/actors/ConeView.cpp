/*
 * Tests whether a chaser can see a point, which has to lie in a triangle in front of the owner
 * with no wall between the two. `angleIsChanged` stores the far corners relative to the owner, and
 * the tests read the owner's current position, so walking needs no update but turning does. The
 * static helpers are plain geometry without state.
 */
#include "maze/actors/ConeView.h"

#include <algorithm>

#include "maze/actors/Actor.h"

namespace mippo {
namespace {

constexpr float kHalfOpening = 60;
constexpr float kSideLength = 1500;

}  // namespace

void ConeView::angleIsChanged(float angle) {
    // Turned to 0 degrees, the corners are about (-1299, 750) and (1299, 750).
    const Vec2 left = heading(angle - kHalfOpening) * kSideLength;
    const Vec2 right = heading(angle + kHalfOpening) * kSideLength;
    leftX = left.x;
    leftY = left.y;
    rightX = right.x;
    rightY = right.y;
}

bool ConeView::isInsideView(Vec2 point, const TiledMap& map) const {
    return PointInTriangle(point) && !canActorSeeIt(point, map);
}

bool ConeView::PointInTriangle(Vec2 point) const { return spans(point - owner->getPosition()); }

bool ConeView::spans(Vec2 offset) const {
    const Vec2 left{leftX, leftY};
    const Vec2 right{rightX, rightY};
    const bool side = sign(offset, left, right) < 0;
    // The point is inside when it lies on the same side of all three edges, whichever way round
    // the corners run. While both corners are still zero, no sign is negative, so every offset
    // passes.
    return side == (sign(offset, {}, left) < 0) && side == (sign(offset, right, {}) < 0);
}

bool ConeView::canActorSeeItTile(GridCell cell, const TiledMap& map) const {
    return raytrace(map.cellAt(owner->getPosition()), cell, map);
}

bool ConeView::raytrace(GridCell from, GridCell to, const TiledMap& map) {
    return walkLine(from, to, [&](GridCell cell) { return cell != to && map.isWall(cell); });
}

float ConeView::sign(Vec2 p1, Vec2 p2, Vec2 p3) {
    return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
}

ConeView::Turn ConeView::orientation(Vec2 p, Vec2 q, Vec2 r) {
    const float turn = std::trunc((q.y - p.y) * (r.x - q.x) - (q.x - p.x) * (r.y - q.y));
    if (turn == 0) return Turn::Straight;
    return turn > 0 ? Turn::Clockwise : Turn::Anticlockwise;
}

bool ConeView::onSegment(Vec2 p, Vec2 q, Vec2 r) {
    return q.x >= std::min(p.x, r.x) && q.x <= std::max(p.x, r.x) && q.y >= std::min(p.y, r.y) &&
           q.y <= std::max(p.y, r.y);
}

bool ConeView::doIntersect(Vec2 p1, Vec2 q1, Vec2 p2, Vec2 q2) {
    const auto liesOn = [](Vec2 point, Vec2 from, Vec2 to) {
        return orientation(from, to, point) == Turn::Straight && onSegment(from, point, to);
    };
    // Segments on one line give four equal turns, so (0, 0)-(4, 0) and (2, 0)-(6, 0) do not count
    // as crossing and are found by `liesOn` instead.
    const bool cross =
        orientation(p1, q1, p2) != orientation(p1, q1, q2) && orientation(p2, q2, p1) != orientation(p2, q2, q1);
    return cross || liesOn(p2, p1, q1) || liesOn(q2, p1, q1) || liesOn(p1, p2, q2) || liesOn(q1, p2, q2);
}

}  // namespace mippo
