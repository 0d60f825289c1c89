#pragma once

#include <optional>

#include "maze/level/TiledMap.h"

namespace mippo {

class Actor;
class Items;

/// Turns a finger's moves into the points of Mippo's path: it keeps them out of walls and snaps them to items.
class QelSplinePath {
public:
    QelSplinePath(Actor& mouse, const TiledMap& levelMap) : actor(&mouse), map(&levelMap) {}

    void setItems(std::vector<Items*> levelItems) { items = std::move(levelItems); }

    /// Drops the old path and begins one at `from`, where Mippo stands.
    void start(Vec2 touch, Vec2 from);
    void onMove(Vec2 point);
    void onEnd(Vec2 point);
    /// Adds a point, unless it is too near to the last one, follows it too soon or lies off the grid.
    void operator+=(Vec2 point);

    /// Where a leg from one point towards another ends once the walls have had their say.
    Vec2 keptFromWalls(Vec2 from, Vec2 point) const;
    /// The last free cell before a wall on the line; nothing when the line is clear.
    std::optional<GridCell> raytrace(GridCell from, GridCell to) const;
    /// The point, or the position of an item near it. A tube, a hideout or the open exit also ends the stroke.
    Vec2 checkItems(Vec2 point);
    /// How near to an item a point is drawn to it.
    float snapReach(const Items& item) const;

    /// A stamp that differs from any taken a moment before. It wraps around.
    static int millisecondNow();
    static int GetMilliSpan(int since);
    static bool isIntersectingCircle(Vec2 a, Vec2 b, float radiusA, float radiusB);

    /// The point being added lies on an item, and its leg must end just there.
    bool exactEnd = false;
    Actor* actor;
    std::vector<Items*> items;
    const TiledMap* map;
    bool strokeEnded = false;
    /// The stroke has snapped to an item, so its points are kept further apart.
    bool afterItem = false;
    Vec2 lastPoint;
    int lastStamp = 0;

private:
    Vec2 legStart() const;
    Vec2 bentFromWalls(Vec2 point) const;
    Vec2 slidAlongWalls(Vec2 point, GridCell lastFree) const;
};

}  // namespace mippo
