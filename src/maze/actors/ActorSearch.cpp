/*
 * Finds walking paths with A* and feeds them to the actor cell by cell. findBestWay fills
 * pathNodes, and headForNextCell takes one node off the front each time a new target is needed.
 * setRoute uses both to bring an actor to a waypoint from which it can patrol. Costs, parents and
 * flags are kept in the map's nodes themselves, so each search has to clear its flags before
 * another begins.
 */
#include <algorithm>

#include "maze/actors/Actor.h"

namespace mippo {
namespace {

constexpr float kStraightCost = 10;
constexpr float kDiagonalCost = 14;
constexpr float kHopelessCost = 999999;
/// A path to a waypoint of fewer cells than this is taken without trying the others.
constexpr std::size_t kShortWalk = 36;

bool touchesWall(const AstarNode& node) { return std::ranges::any_of(node.neighbours, &AstarNode::isWall); }

}  // namespace

void Actor::findBestWay(Vec2 goal) {
    pathNodes.clear();
    AstarNode* goalNode = map->nodeAt(map->cellAt(goal));
    // A chaser already under way sets searchOrigin to the point it is heading for, so the new path
    // continues from there.
    startNode = map->nodeAt(map->cellAt(searchOrigin.value_or(getPosition())));
    if (!goalNode || !startNode) return;

    search(*goalNode);
    for (AstarNode* node = startNode; node; node = node->parent) pathNodes.push_back(node);
    // After a failed search the start has no parent, so the chain is the start alone and is
    // dropped. If start and goal are the same cell, that single node is a valid path.
    if (pathNodes.back() != goalNode) pathNodes.clear();
}

// It runs from the goal back to the actor, so that the chain of parents is in walking order.
void Actor::search(AstarNode& goal) {
    // A parent left from an earlier search would make an unreachable goal look reached, or let the
    // chain run on past the goal.
    startNode->parent = goal.parent = nullptr;
    goal.g = goal.f = goal.h = 0;
    openList = {&goal};
    closedList.clear();
    while ((currentNode = getBestFValue(openList)) && currentNode != startNode) expand(*currentNode);

    // The start was taken off the open list but never expanded, so neither loop below would clear
    // its flag.
    startNode->opened = false;
    for (AstarNode* node : openList) node->opened = false;
    for (AstarNode* node : closedList) node->closed = false;
}

void Actor::expand(AstarNode& node) {
    node.opened = false;
    node.closed = true;
    closedList.push_back(&node);

    for (AstarNode* next : node.neighbours) {
        if (next->closed || next->isWall()) continue;
        // Doubling the whole cost so far, not just the step, is what keeps chasers well away from walls.
        const float cost = (node.g + getGValue(*next, node)) * (touchesWall(*next) ? 2.0f : 1.0f);
        // A node already open is changed only by a cheaper way. From g = 10, a straight step costs
        // 20 in the open but (10 + 10) * 2 = 40 beside a wall.
        if (next->opened && cost >= next->g) continue;
        if (!std::exchange(next->opened, true)) {
            // The estimate depends only on the cell, so it is set once, when the node is first
            // opened.
            setHValue(*next, *startNode);
            openList.push_back(next);
        }
        next->parent = &node;
        next->g = cost;
        next->f = cost + next->h;
    }
}

AstarNode* Actor::getBestFValue(std::vector<AstarNode*>& nodes) {
    const auto best = std::ranges::min_element(nodes, {}, &AstarNode::f);
    // Null ends the search, either because nothing is left to open or because even the best node
    // has reached the limit.
    if (best == nodes.end() || (*best)->f >= kHopelessCost) return nullptr;
    AstarNode* node = *best;
    nodes.erase(best);
    return node;
}

float Actor::getGValue(const AstarNode& node, const AstarNode& from) {
    return node.x == from.x || node.y == from.y ? kStraightCost : kDiagonalCost;
}

void Actor::setHValue(AstarNode& node, const AstarNode& to) {
    const auto [diagonal, longest] = std::minmax({std::abs(node.x - to.x), std::abs(node.y - to.y)});
    // Goes diagonally as far as possible, then straight: 5 columns and 2 rows give 2 * 14 + 3 * 10
    // = 58.
    node.h = kDiagonalCost * static_cast<float>(diagonal) + kStraightCost * static_cast<float>(longest - diagonal);
}

// Besides returning the waypoint, this leaves the path to it in pathNodes for headForNextCell.
Waypoint* Actor::findNearestNode() {
    if (route.empty()) return nullptr;
    for (Waypoint* waypoint : route) {
        if (map->cellAt(waypoint->position()) != getPositionTile()) continue;
        pathNodes.push_back(map->nodeAt(getPositionTile()));
        return waypoint;
    }

    Waypoint* best = route.front();
    for (Waypoint* waypoint : route) waypoint->distance = getPosition().distanceTo(waypoint->position());
    std::ranges::stable_sort(route, c1_ptr_less);
    std::optional<std::size_t> shortest;
    for (Waypoint* waypoint : route) {
        findBestWay(waypoint->position());
        // Fewer than two nodes means no way was found, as a waypoint in the actor's own cell has
        // been returned above.
        if (pathNodes.size() < 2 || (shortest && pathNodes.size() >= *shortest)) continue;
        best = waypoint;
        shortest = pathNodes.size();
        if (*shortest < kShortWalk) break;
    }
    // The loop may have ended on another waypoint's path, so the chosen one is searched again.
    findBestWay(best->position());
    return best;
}

void Actor::setRoute(std::vector<Waypoint*> waypoints) {
    setEmptyRoute();
    route = std::move(waypoints);
    currentWaypoint = findNearestNode();
    // With no path, the actor heads straight for the waypoint.
    if (!headForNextCell() && currentWaypoint) targetPoint = currentWaypoint->position();
}

void Actor::setEmptyRoute() {
    hasCone = true;
    // The cat and robot looks dereference the cone, so this has to run before them.
    cone.emplace(*this);
}

bool Actor::headForNextCell() {
    // On an empty path the old target stays, and the caller decides what comes next.
    if (pathNodes.empty()) return false;
    nextCell = pathNodes.front()->cell();
    pathNodes.pop_front();
    targetPoint = map->centreOf(*nextCell);
    return true;
}

}  // namespace mippo
