/*
 * Turns a finger's stroke into way points for the actor. start() sets up the stroke, and each
 * accepted touch goes through operator+=, which keeps it clear of walls, snaps it to an item in
 * reach and hands it on with AddWayPoint(). lastPoint carries the end of one leg over to the next.
 * Reaching an open exit, a tube or another hideout ends the stroke, and further moves are ignored
 * until the next start().
 */
#include "maze/path/QelSplinePath.h"

#include "engine/platform/Device.h"
#include "maze/actors/Actor.h"
#include "maze/items/Items.h"

namespace mippo {
namespace {

constexpr float kSpacing = 8;
constexpr float kSpacingAfterItem = 16;
constexpr int kShortestSpan = 10;
constexpr int kSpanWrap = 1'048'576'000;

// Signed overflow is undefined in C++, so the sum is made with unsigned numbers, which wrap.
int wrappingSum(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b)); }

}  // namespace

void QelSplinePath::start(Vec2 touch, Vec2 from) {
    strokeEnded = afterItem = false;
    // A rounded leg or a hideout can leave Mippo just inside a wall cell, from where no line would be clear.
    lastPoint = map->nearestFloor(from);
    // The stamp is set ahead so that the first touch is not refused as too soon: with an unchanged
    // clock the span is -10, which GetMilliSpan() turns into 1048575990.
    lastStamp = wrappingSum(millisecondNow(), kShortestSpan);
    if (!actor->catching && !actor->outOfPlay && !actor->inOil) actor->StopRoute();
    *this += touch;
}

void QelSplinePath::onMove(Vec2 point) {
    if (!strokeEnded) *this += point;
}

void QelSplinePath::onEnd(Vec2) { actor->onEndTouch(); }

void QelSplinePath::operator+=(Vec2 point) {
    exactEnd = false;
    // A refused point leaves lastPoint alone, so slow movement adds up until it is far enough.
    // After an item the wider spacing holds for the rest of the stroke.
    if (lastPoint.distanceTo(point) <= (afterItem ? kSpacingAfterItem : kSpacing)) return;
    if (GetMilliSpan(lastStamp) <= kShortestSpan || !map->contains(map->cellAt(point))) return;

    lastPoint = keptFromWalls(legStart(), point);
    lastStamp = millisecondNow();
    const Vec2 snapped = checkItems(lastPoint);
    actor->AddWayPoint(snapped, exactEnd);
}

// A stroke can outlast a slide on oil. Its next leg then begins at Mippo, perhaps with a wall between him and the
// finger.
Vec2 QelSplinePath::legStart() const {
    const Vec2 position = actor->getPosition();
    const bool hasPath = actor->moving || !actor->dotQueue.empty();
    const bool leftBehind = !hasPath && position.distanceTo(lastPoint) > static_cast<float>(map->tileSize);
    return leftBehind ? map->nearestFloor(position) : lastPoint;
}

Vec2 QelSplinePath::keptFromWalls(Vec2 from, Vec2 point) const {
    const GridCell start = map->cellAt(from);
    // No value means a clear line; a value is the last free cell before a wall.
    std::optional<GridCell> lastFree = raytrace(start, map->cellAt(point));
    if (!lastFree) return bentFromWalls(point);

    point = slidAlongWalls(point, *lastFree);
    // The slid point may lie behind another wall, so the line is tested again, and if need be the
    // leg ends at the centre of the last free cell.
    lastFree = raytrace(start, map->cellAt(point));
    return lastFree ? map->centreOf(*lastFree) : point;
}

Vec2 QelSplinePath::bentFromWalls(Vec2 point) const {
    const GridCell cell = map->cellAt(point);
    // Unlike in the map's own isWall(), the outside of the grid does not count as wall here.
    const auto hasWall = [&](GridCell step) { return map->contains(cell + step) && map->isWall(cell + step); };
    if (hasWall(kStepUp) || hasWall(kStepDown)) point.y = map->centreOf(cell).y;
    if (hasWall(kStepLeft) || hasWall(kStepRight)) point.x = map->centreOf(cell).x;
    return point;
}

Vec2 QelSplinePath::slidAlongWalls(Vec2 point, GridCell lastFree) const {
    const Vec2 centre = map->centreOf(lastFree);
    // With cells of 40, a last free cell (3, 2) and a wall only to its right, the point (170, 95)
    // becomes (120, 95): it stops sideways but keeps its height.
    if (map->isWall(lastFree + (point.x < centre.x ? kStepLeft : kStepRight))) point.x = centre.x;
    if (map->isWall(lastFree + (point.y < centre.y ? kStepDown : kStepUp))) point.y = centre.y;
    return point;
}

std::optional<GridCell> QelSplinePath::raytrace(GridCell from, GridCell to) const {
    // If the walk starts in a wall, this cell itself is the answer.
    GridCell lastFree = from;
    const bool blocked = walkLine(from, to, [&](GridCell cell) {
        if (map->isWall(cell)) return true;
        lastFree = cell;
        return false;
    });
    return blocked ? std::optional(lastFree) : std::nullopt;
}

float QelSplinePath::snapReach(const Items& item) const { return 1.5f * actor->radius + item.smallerSide() / 2; }

Vec2 QelSplinePath::checkItems(Vec2 point) {
    Vec2 snapped = point;
    for (Items* item : items) {
        // Distance is measured from the unsnapped point. Of several items in reach all are marked,
        // and the last in the list gives the position.
        if (item->isTaken() || item->pathMarked || point.distanceTo(item->position()) > snapReach(*item)) continue;
        const ObjectCode code = item->objectCode;
        const bool isRefuge = (isTube(code) || isHideout(code)) && item->id != actor->hideoutId;
        const bool endsStroke = isRefuge || (code == ObjectCode::Exit && actor->exitOpen);
        if (!endsStroke && !isCheese(code) && !isBonus(code)) continue;

        if (endsStroke) exactEnd = strokeEnded = true;
        afterItem = item->pathMarked = true;
        snapped = item->position();
    }
    return snapped;
}

int QelSplinePath::millisecondNow() {
    double seconds = 0;
    const double fraction = std::modf(device().monotonicSeconds(), &seconds);
    return static_cast<int>(std::llround(fraction * 1e9) + std::llround(seconds) * 1'000'000);
}

int QelSplinePath::GetMilliSpan(int since) {
    const int span = static_cast<int>(std::int64_t{millisecondNow()} - since);
    return span < 0 ? span + kSpanWrap : span;
}

bool QelSplinePath::isIntersectingCircle(Vec2 a, Vec2 b, float radiusA, float radiusB) {
    return Items::isIntersectingCircle(a, b, radiusA, radiusB);
}

}  // namespace mippo
