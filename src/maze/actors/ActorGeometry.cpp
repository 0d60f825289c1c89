/*
 * Supplies the distance, angle and collision tests that movement, chasing and bouncing rest on.
 * For walls, getAllTileInRadius gathers candidates, wallTouchedAt returns the first one that
 * intersects confirms, and isColliding derives the bounce cell from it.
 */
#include <algorithm>

#include "maze/actors/Actor.h"

namespace mippo {
namespace {

constexpr float kArrivalSlack = 0.2f;

int stepTowards(int from, int to) { return from + std::clamp(to - from, -1, 1); }

}  // namespace

bool Actor::hasReachedPoint(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) <= kArrivalSlack && std::abs(a.y - b.y) <= kArrivalSlack;
}

// With x and y swapped, the angle starts at up and grows clockwise: (0, 1) gives 0, (1, 0) gives
// 90 and (-1, 0) gives 270.
float Actor::getAngle(Vec2 vector) { return degrees(std::atan2(vector.x, vector.y)); }

float Actor::degrees(double radians) {
    const float angle = toDegrees(static_cast<float>(radians));
    return angle < 0 ? angle + 360 : angle;
}

float Actor::angleBetween(Vec2 a, Vec2 b) {
    // Rounding can push the dot product slightly past 1, where acos would return NaN.
    return toDegrees(std::acos(std::clamp(a.normalized().dot(b.normalized()), -1.0f, 1.0f)));
}

bool Actor::raytrace(GridCell from, GridCell to) const {
    return walkLine(from, to, [this](GridCell cell) { return map->isWall(cell); });
}

std::vector<GridCell> Actor::getAllTileInRadius(Vec2 centre, float reach) const {
    // Clamping both corners keeps the loops inside the grid at the map's edge.
    const GridCell first = map->cellAt(map->clampToGrid(centre - Vec2{reach, reach}));
    const GridCell last = map->cellAt(map->clampToGrid(centre + Vec2{reach, reach}));
    std::vector<GridCell> walls;
    for (int x = first.x; x <= last.x; ++x) {
        for (int y = first.y; y <= last.y; ++y) {
            if (map->isWall({x, y})) walls.push_back({x, y});
        }
    }
    return walls;
}

std::optional<GridCell> Actor::wallTouchedAt(Vec2 position) const {
    for (const GridCell wall : getAllTileInRadius(position + Vec2{radius, radius} / 2, radius)) {
        if (intersects(position, radius, map->centreOf(wall), map->tileSize)) return wall;
    }
    return std::nullopt;
}

bool Actor::isColliding() {
    const std::optional<GridCell> wall = wallTouchedAt(getPosition());
    // Picks the wall's neighbour on the side the jump came from: wall (5, 5) and origin (2, 5)
    // give (4, 5). Without a wall the old value stays.
    if (wall) bounceCell = {stepTowards(wall->x, bounceOrigin.x), stepTowards(wall->y, bounceOrigin.y)};
    return wall.has_value();
}

bool Actor::IsCollidedPlayer(const Actor& player) const {
    return getDistance(getPosition(), player.getPosition()) <= radius + player.radius;
}

bool Actor::intersects(Vec2 centre, float reach, Vec2 squareCentre, int side) {
    const int half = side / 2;
    const auto [nearer, further] =
        std::minmax({std::abs(centre.x - squareCentre.x), std::abs(centre.y - squareCentre.y)});
    // The reach extends the square's sides but not its corners. With side 32 and reach 10, offsets
    // (20, 12) hit, while (20, 18) miss because 18 exceeds 16.
    return nearer <= static_cast<float>(half) && further <= static_cast<float>(half) + reach;
}

bool IntersectLineCircle(Vec2 centre, double radius, Vec2 a, Vec2 b) {
    const Vec2 offset = centre - a;
    const double along = offset.dot((b - a).normalized());
    // This is the squared radius minus the squared distance to the line, so a mere touch doesn't
    // count. The line runs on past a and b.
    return along * along + radius * radius - offset.dot(offset) > 0;
}

}  // namespace mippo
