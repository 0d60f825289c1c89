#pragma once

#include "maze/level/TiledMap.h"

namespace mippo {

class Actor;

/// A chaser's field of view: a triangle of 120 degrees that reaches 750 points ahead, less what walls hide.
/// Until it is first turned, it takes in every direction.
class ConeView {
public:
    enum class Turn { Straight = 0, Clockwise = 1, Anticlockwise = 2 };

    explicit ConeView(const Actor& owner) : owner(&owner) {}

    void angleIsChanged(float angle);

    /// Whether the owner sees the point, or the centre of the cell.
    bool isInsideView(Vec2 point, const TiledMap& map) const;
    bool isInsideViewTile(GridCell cell, const TiledMap& map) const { return isInsideView(map.centreOf(cell), map); }
    bool PointInTriangle(Vec2 point) const;
    /// The same test, for a point counted from the apex.
    bool spans(Vec2 offset) const;

    /// Despite their names, these three are true when a wall is in the way. One in the last cell does not count.
    bool canActorSeeIt(Vec2 point, const TiledMap& map) const { return canActorSeeItTile(map.cellAt(point), map); }
    bool canActorSeeItTile(GridCell cell, const TiledMap& map) const;
    static bool raytrace(GridCell from, GridCell to, const TiledMap& map);

    /// Tells on which side of the line through `p2` and `p3` the first point lies.
    static float sign(Vec2 p1, Vec2 p2, Vec2 p3);
    /// Which way the three points turn; less than a whole unit of turn counts as straight.
    static Turn orientation(Vec2 p, Vec2 q, Vec2 r);
    /// Whether `q` lies in the box around `p` and `r`.
    static bool onSegment(Vec2 p, Vec2 q, Vec2 r);
    /// Whether the segments from `p1` to `q1` and from `p2` to `q2` meet.
    static bool doIntersect(Vec2 p1, Vec2 q1, Vec2 p2, Vec2 q2);

    const Actor* owner;
    /// The far corners, counted from the owner.
    float leftX = 0;
    float leftY = 0;
    float rightX = 0;
    float rightY = 0;
};

}  // namespace mippo
