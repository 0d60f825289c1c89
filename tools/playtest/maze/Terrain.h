#pragma once

#include <map>

#include "maze/GameManager.h"

namespace mippo::playtest {

/// The ways through a level, keeping clear of its hazards and using its tubes. It knows nothing of the chasers.
/// Costs are in cells of plain floor.
class Terrain {
public:
    static constexpr float kNoWay = 1e6f;

    explicit Terrain(const GameManager& level);

    /// The free cell whose centre is nearest to the point.
    GridCell cellNear(Vec2 point) const;
    bool isOpen(GridCell cell) const { return map_.contains(cell) && effort_[indexOf(cell)] < kNoWay; }
    float costTo(const Items& goal, GridCell from) const { return costsTo(goal)[indexOf(from)]; }
    /// The next cell on the way; nothing at the goal, in a tube that leads on, or when there is no way.
    std::optional<GridCell> stepTowards(const Items& goal, GridCell from) const;
    /// Every cheese that is left, in a good order, and then the exit.
    std::vector<const Items*> planTour(GridCell start) const;

private:
    int indexOf(GridCell cell) const { return cell.x * map_.rows + cell.y; }
    void shun(const Items& item);
    /// `kNoWay` for a step into a wall or across its corner.
    float stepCost(GridCell from, GridCell to) const;
    const std::vector<float>& costsTo(const Items& goal) const;
    std::vector<float> flood(GridCell goal) const;

    const GameManager& level_;
    const TiledMap& map_;
    std::vector<float> effort_;
    /// From the cell where a tube lets out, to each tube that leads there.
    std::multimap<int, GridCell> tubesTo_;
    mutable std::map<const Items*, std::vector<float>> costs_;
};

}  // namespace mippo::playtest
