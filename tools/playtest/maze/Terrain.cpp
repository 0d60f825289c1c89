/*
 * Rates each cell of a level by the effort of entering it, and from those ratings works out how
 * far a cell is from a goal, which neighbour to take next and in what order to visit the cheeses.
 * The constructor lays down floor, walls, hazards and tube links once, and nothing here revises
 * them later. Each goal gets one flood of costs, spread backwards from it and kept, so asking
 * again about the same goal is only a lookup.
 */
#include "playtest/maze/Terrain.h"

#include <queue>

namespace mippo::playtest {
namespace {

constexpr float kSlowFloorEffort = 1.4f;
/// Leaves room to dodge.
constexpr float kWallSideEffort = 0.15f;
constexpr float kTubeRide = 4;

/// What it adds to pass through an item's cell or one beside it.
float nuisanceOf(ObjectCode code) {
    if (isAlwaysDeadly(code)) return 300;
    if (code == ObjectCode::Oil) return 20;
    if (isSpikes(code)) return 2;
    return isHideout(code) || isTube(code) || code == ObjectCode::Exit ? 2 : 0;
}

}  // namespace

Terrain::Terrain(const GameManager& level) : level_(level), map_(*level.tiledMap) {
    // Pushed column by column, the order that `indexOf` relies on: with 10 rows, cell {2, 3} is
    // entry 23.
    for (const auto& column : map_.nodes) {
        for (const auto& node : column) {
            const float floor = node->walkType == WalkType::Slow ? kSlowFloorEffort : 1;
            const bool byWall = std::ranges::any_of(node->neighbours, &AstarNode::isWall);
            effort_.push_back(node->isWall() ? kNoWay : floor + (byWall ? kWallSideEffort : 0));
        }
    }
    for (const auto& item : level.items) {
        shun(*item);
        const auto out = isTube(item->objectCode) ? item->tubeExitCell(map_) : std::nullopt;
        if (!out || !map_.contains(*out)) continue;
        for (const auto& entrance : level.items) {
            if (entrance == item || entrance->objectCode != item->objectCode) continue;
            // Links are kept by the cell where the ride ends because the flood runs backwards. A
            // tube without an exit on the map gets no links of its own, but can still be an
            // entrance to others of its code.
            tubesTo_.emplace(indexOf(*out), map_.cellAt(entrance->position()));
        }
    }
}

void Terrain::shun(const Items& item) {
    const AstarNode& node = *map_.nodeAt(map_.cellAt(item.position()));
    const float nuisance = nuisanceOf(item.objectCode);
    // A deadly item closes its own cell, while the floor around it stays open at 300 more, as a
    // last resort. Nuisances add up: plain floor between two patches of oil costs 41.
    effort_[indexOf(node.cell())] += isAlwaysDeadly(item.objectCode) ? kNoWay : nuisance;
    for (const AstarNode* beside : node.neighbours) effort_[indexOf(beside->cell())] += nuisance;
}

GridCell Terrain::cellNear(Vec2 point) const {
    const GridCell nearest = map_.cellAt(point + map_.centreOf({1, 1}) / 2);
    return map_.isWall(nearest) ? map_.cellAt(map_.nearestFloor(point)) : nearest;
}

float Terrain::stepCost(GridCell from, GridCell to) const {
    // On a straight step the two corner cells are the step's own ends, so the corner test matters
    // only for diagonals.
    if (!isOpen(to) || map_.isWall({from.x, to.y}) || map_.isWall({to.x, from.y})) return kNoWay;
    return effort_[indexOf(to)] * (from.x == to.x || from.y == to.y ? 1 : std::numbers::sqrt2_v<float>);
}

const std::vector<float>& Terrain::costsTo(const Items& goal) const {
    // An empty entry has not been flooded yet. A `std::map` keeps references to its entries valid
    // when others are added, so a caller may hold one while asking about another goal.
    auto& costs = costs_[&goal];
    if (costs.empty()) costs = flood(map_.cellAt(goal.position()));
    return costs;
}

std::vector<float> Terrain::flood(GridCell goal) const {
    using Entry = std::pair<float, int>;
    std::vector<float> costs(effort_.size(), kNoWay);
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const auto offer = [&](GridCell cell, float cost) {
        if (map_.isWall(cell) || cost >= costs[indexOf(cell)]) return;
        costs[indexOf(cell)] = cost;
        open.emplace(cost, indexOf(cell));
    };

    for (offer(goal, 0); !open.empty();) {
        const auto [cost, index] = open.top();
        open.pop();
        // A cell that was offered again for less leaves its dearer entry in the queue, to be
        // skipped here.
        if (cost > costs[index]) continue;
        const GridCell cell{index / map_.rows, index % map_.rows};
        for (const AstarNode* from : map_.nodeAt(cell)->neighbours) {
            // Priced from the neighbour into this cell, the way it will be walked, since a step
            // pays for the cell it enters.
            offer(from->cell(), cost + stepCost(from->cell(), cell));
        }
        for (auto [tube, end] = tubesTo_.equal_range(index); tube != end; ++tube) offer(tube->second, cost + kTubeRide);
    }
    return costs;
}

std::optional<GridCell> Terrain::stepTowards(const Items& goal, GridCell from) const {
    const std::vector<float>& costs = costsTo(goal);
    std::optional<GridCell> best;
    float least = kNoWay;
    for (const AstarNode* next : map_.nodeAt(from)->neighbours) {
        const float left = costs[indexOf(next->cell())];
        const float total = left + stepCost(from, next->cell());
        // Only cells strictly nearer the goal count, so following the steps cannot lead round in a
        // circle.
        if (left >= costs[indexOf(from)] || total >= least) continue;
        best = next->cell();
        least = total;
    }
    return best;
}

std::vector<const Items*> Terrain::planTour(GridCell start) const {
    std::vector<const Items*> tour;
    for (const auto& item : level_.items) {
        if (isCheese(item->objectCode) && !item->isTaken()) tour.push_back(item.get());
    }
    const auto cellBefore = [&](auto stop) { return stop == tour.begin() ? start : map_.cellAt(stop[-1]->position()); };
    for (auto stop = tour.begin(); stop != tour.end(); ++stop) {
        const auto cost = [&](const Items* cheese) { return costTo(*cheese, cellBefore(stop)); };
        std::iter_swap(stop, std::ranges::min_element(stop, tour.end(), {}, cost));
    }
    tour.push_back(level_.exitItem);

    // Walking a stretch the other way round often saves coming back for it.
    constexpr int kPasses = 8;
    for (int pass = 0; pass < kPasses; ++pass) {
        for (auto first = tour.begin(); first + 1 < tour.end(); ++first) {
            for (auto after = first + 2; after < tour.end(); ++after) {
                const float now = costTo(**first, cellBefore(first)) + costTo(**after, cellBefore(after));
                // Only the two legs at the ends of the stretch are compared, and turning it must
                // save more than one cell. The reversal stops short of `after`, so the exit stays
                // last.
                const float turned = costTo(*after[-1], cellBefore(first)) + costTo(**after, cellBefore(first + 1));
                if (turned + 1 < now) std::reverse(first, after);
            }
        }
    }
    return tour;
}

}  // namespace mippo::playtest
