#pragma once

#include <random>

#include "playtest/maze/Forecast.h"
#include "playtest/maze/Terrain.h"

namespace mippo::playtest {

/// Decides where Mippo goes next: on to the next cheese while that is safe, or else round, back, into hiding or
/// nowhere.
class Planner {
public:
    /// Each seed takes slightly different chances.
    Planner(const GameManager& level, bool mindsChasers, unsigned seed);

    /// Call it after every frame.
    void observe(float dt);
    /// The walk to draw now, which is empty to stop; nothing when what Mippo is doing is as good.
    std::optional<Walk> reconsider();
    /// While Mippo is in a tube: the one to leave by, and whether now is a good moment.
    const Items& bestTube() const;
    bool isSafeToLeave(const Items& tube) const;

private:
    struct Option {
        Walk walk;
        /// The walking that it wastes, in cells, and its risk.
        float cost = 0;
    };

    const Items& goal() const { return *tour_.front(); }
    float foresight() const;
    Walk drawnWalk() const;
    void addStep(Walk& walk, GridCell cell) const;
    /// Continues a walk along the tour, up to so many points.
    Walk onward(Vec2 start, Walk walk, std::size_t points) const;
    /// As the game will lay it: drawn to pickups, and kept from items that would end the stroke.
    Walk asDrawn(const Walk& walk) const;
    std::optional<Vec2> clearOfRefuges(Vec2 point, const Items* wanted) const;
    std::optional<Walk> straightTo(GridCell target) const;
    /// Without their risks.
    std::vector<Option> alternatives() const;
    /// The cells lost by taking the walk and then going on from its end.
    float detourOf(const Walk& walk) const;

    const GameManager& level_;
    const Mouse& mouse_;
    const TiledMap& map_;
    Terrain terrain_;
    Forecast forecast_;
    std::vector<const Items*> tour_;
    std::minstd_rand chance_;
    /// Since the last cheese.
    float hungrySeconds_ = 0;
    bool onDirectWalk_ = false;
};

}  // namespace mippo::playtest
