/*
 * Decides where Mippo goes next by comparing walks on one scale, cells of walking, to which the
 * forecast's risk is added. The normal walk follows a planned tour of the items; if that looks
 * risky, stops, dodges and hideouts are weighed against it and against the path already drawn.
 * Walks are first adjusted to what the path sampler would make of the stroke, so the risk is
 * judged for the path that results. Observing every frame keeps the tour and the hunger clock
 * current, and both steer the choice. Inside a tube, separate questions pick the way out and the
 * moment.
 */
#include "playtest/maze/Planner.h"

namespace mippo::playtest {
namespace {

/// Enough to fill the forecast's horizon.
constexpr std::size_t kWalkPoints = 10;
// With the speed-up Mippo covers more cells within the same horizon.
constexpr std::size_t kPepperWalkPoints = 18;
/// A path is drawn on when less than this is left of it.
constexpr float kShortestRest = 45;

// Costs, in cells of walking
constexpr float kNegligible = 2;
// Standing costs more than a small detour but far less than a deadly risk, so the bot stops only
// when moving is worse.
constexpr float kStandingStill = 8;
constexpr float kHiding = 14;
// A new stroke must be better by this much, which keeps the bot from redrawing over trifles.
constexpr float kNewStroke = 0.7f;

constexpr int kDodgeDirections = 16;
constexpr float kDodgeCells[] = {1.2f, 2.4f, 4, 7};
constexpr float kHideoutRange = 260;

/// Without cheese for this long, the bot starts to take chances.
constexpr float kPatienceSeconds = 10;

float lengthOf(Vec2 start, const Walk& walk) {
    float length = 0;
    // The exchange moves start along: from (0, 0) through (3, 0) to (3, 4) adds 3 and then 4.
    for (const Vec2 point : walk.points) length += std::exchange(start, point).distanceTo(point);
    return length;
}

}  // namespace

// The tour is planned from the terrain and Mippo's place, so terrain_, map_ and mouse_ must be
// declared before tour_.
Planner::Planner(const GameManager& level, bool mindsChasers, unsigned seed)
    : level_(level),
      mouse_(*level.mouse),
      map_(*level.tiledMap),
      terrain_(level),
      forecast_(level, mindsChasers),
      tour_(terrain_.planTour(terrain_.cellNear(mouse_.getPosition()))),
      chance_(seed) {}

void Planner::observe(float dt) {
    forecast_.observe(dt);
    // Any item of the tour that has been taken sets the clock back to 0, and otherwise it runs on.
    hungrySeconds_ = std::erase_if(tour_, std::mem_fn(&Items::isTaken)) > 0 ? 0 : hungrySeconds_ + dt;
}

float Planner::foresight() const { return hungrySeconds_ < kPatienceSeconds ? 0.7f : 0.3f; }

// Walks

Walk Planner::drawnWalk() const {
    Walk walk;
    // The leg under way comes first and the queued ones after it, which is the order in which
    // Mippo walks them.
    if (mouse_.targetPoint) walk.points.push_back(*mouse_.targetPoint);
    for (const PngPath* leg : mouse_.dotQueue) walk.points.push_back(leg->to);
    for (const auto& item : level_.items) {
        const bool isRefuge = isHideout(item->objectCode) || isTube(item->objectCode) || item.get() == level_.exitItem;
        const bool hidesHere = mouse_.hidden && item->id == mouse_.hideoutId;
        const bool endsHere = !walk.points.empty() && walk.points.back() == item->position();
        // A refuge counts if Mippo already hides in it, even with no path left, or if the path's
        // last point is exactly its position.
        if (isRefuge && (hidesHere || endsHere)) walk.refuge = item.get();
    }
    return walk;
}

void Planner::addStep(Walk& walk, GridCell cell) const {
    walk.points.push_back(map_.centreOf(cell));
    const ObjectCode code = map_.nodeAt(cell)->objectCode;
    if (!isTube(code) && code != ObjectCode::Exit) return;
    // Matches by exact position, so every tube and exit must sit at the centre of its cell.
    walk.refuge =
        std::ranges::find(level_.items, walk.points.back(), [](const auto& item) { return item->position(); })->get();
}

// Lengthens a copy of the walk along the tour until it has the given number of points or meets a
// refuge. With 10 points and a stop 4 steps away, 4 lead to it and 6 go on towards the next stop.
Walk Planner::onward(Vec2 start, Walk walk, std::size_t points) const {
    const Vec2 from = walk.points.empty() ? start : walk.points.back();
    GridCell cell = terrain_.cellNear(from);
    for (const Items* stop : tour_) {
        const auto passesStop = [&](Vec2 point) { return terrain_.cellNear(point) == map_.cellAt(stop->position()); };
        // A stop that the walk already passes will be taken on the way. The exit is not skipped,
        // since passing near it is not the same as ending there.
        if (stop != level_.exitItem && std::ranges::any_of(walk.points, passesStop)) continue;
        while (!walk.refuge && walk.points.size() < points && !std::ranges::count(walk.points, stop->position())) {
            const std::optional<GridCell> next = terrain_.stepTowards(*stop, cell);
            // From between cells, the first step may graze a corner.
            if (!next || (walk.points.empty() && mouse_.raytrace(map_.cellAt(from), *next))) addStep(walk, cell);
            if (!next) break;
            addStep(walk, cell = *next);
        }
    }
    return walk;
}

std::optional<Vec2> Planner::clearOfRefuges(Vec2 point, const Items* wanted) const {
    constexpr float kClearance = 4;
    for (const auto& item : level_.items) {
        const ObjectCode code = item->objectCode;
        // These end a stroke when it comes near them, so a point too close to one that is not
        // wanted would cut the path short.
        const bool endsStroke = isTube(code) || isHideout(code) || (code == ObjectCode::Exit && mouse_.exitOpen);
        if (!endsStroke || item.get() == wanted || item->id == mouse_.hideoutId) continue;
        const float reach = mouse_.pathSampler.snapReach(*item) + kClearance / 2;
        if (point.distanceTo(item->position()) > reach) continue;

        // Pushed a little further than the test asks: with a snap reach of 30, points within 32
        // move out to 36.
        const Vec2 pushed = item->position() + (point - item->position()).normalized() * (reach + kClearance);
        point = mouse_.pathSampler.keptFromWalls(point, pushed);
        // A wall may have held the point back inside the reach, and then it is dropped rather than
        // drawn.
        if (point.distanceTo(item->position()) <= reach) return std::nullopt;
    }
    return point;
}

// Gives the walk as the path sampler would take it: points near a pickup jump onto it, and those
// near an unwanted refuge move away or vanish.
Walk Planner::asDrawn(const Walk& walk) const {
    Walk drawn{.refuge = walk.refuge};
    for (Vec2 point : walk.points) {
        for (const auto& item : level_.items) {
            const bool isPickup = (isCheese(item->objectCode) || isBonus(item->objectCode)) && !item->isTaken();
            if (!isPickup || point.distanceTo(item->position()) > mouse_.pathSampler.snapReach(*item)) continue;
            // A pickup already on the path does not attract a second point, or the path would
            // double back to it.
            if (!std::ranges::count(drawn.points, item->position())) point = item->position();
        }
        const std::optional<Vec2> clear = clearOfRefuges(point, walk.refuge);
        if (clear && (drawn.points.empty() || drawn.points.back() != *clear)) drawn.points.push_back(*clear);
    }
    return drawn;
}

std::optional<Walk> Planner::straightTo(GridCell target) const {
    const Vec2 start = map_.nearestFloor(mouse_.getPosition());
    const Vec2 way = map_.centreOf(target) - start;
    // Less than half a tile is no move worth a stroke.
    if (!terrain_.isOpen(target) || way.length() < static_cast<float>(map_.tileSize) / 2) return std::nullopt;

    Walk walk;
    // Legs are at most one and a half tiles long: a way of 4 tiles becomes 3 legs of 1.33 each.
    const float legs = std::ceil(way.length() / (1.5f * static_cast<float>(map_.tileSize)));
    for (float leg = 1; leg <= legs; ++leg) {
        const Vec2 from = walk.points.empty() ? start : walk.points.back();
        const Vec2 point = leg == legs ? map_.centreOf(target) : start + way * (leg / legs);
        // One blocked leg rules out the whole line.
        if (mouse_.raytrace(map_.cellAt(from), map_.cellAt(point))) return std::nullopt;
        walk.points.push_back(mouse_.pathSampler.keptFromWalls(from, point));
    }
    return walk;
}

// Choosing

float Planner::detourOf(const Walk& walk) const {
    const Vec2 here = mouse_.getPosition();
    if (walk.points.empty()) return 0;
    const float gained = terrain_.costTo(goal(), terrain_.cellNear(here)) -
                         terrain_.costTo(goal(), terrain_.cellNear(walk.points.back()));
    // What lies round a hazard is not as far ahead as its cost makes it seem.
    const float cells = lengthOf(here, walk) / static_cast<float>(map_.tileSize);
    // Four cells straight towards the goal cost 0, and four straight away from it cost 8, which is
    // also the cap. Gaining more than was walked earns no credit.
    return std::clamp(cells - gained, 0.0f, 2 * cells);
}

std::vector<Planner::Option> Planner::alternatives() const {
    const Vec2 here = mouse_.getPosition();
    std::vector<Option> options;
    // Standing still is cheaper the further Mippo gets first: five cells along the tour and then a
    // stop cost 8 - 2.5 = 5.5.
    const auto addStopAfter = [&](const Walk& walk, float detour) {
        options.push_back(
            {asDrawn(walk), kStandingStill + detour - lengthOf(here, walk) / static_cast<float>(2 * map_.tileSize)});
    };

    // Staying in a hideout is priced in reconsider(), so this option is only for Mippo in the
    // open.
    if (!mouse_.hidden) addStopAfter({}, 0);
    for (const std::size_t steps : {1, 2, 3, 5}) addStopAfter(onward(here, {}, steps), 0);
    for (int turn = 0; turn < kDodgeDirections; ++turn) {
        for (const float cells : kDodgeCells) {
            const Vec2 offset = heading(360.0f * static_cast<float>(turn) / kDodgeDirections) * cells;
            const auto dodge =
                straightTo(terrain_.cellNear(map_.clampToGrid(here + offset * static_cast<float>(map_.tileSize))));
            // Distances grow, so once the line is blocked the longer ones in that direction are
            // not tried.
            if (!dodge) break;
            options.push_back({asDrawn(onward(here, *dodge, kWalkPoints)), detourOf(*dodge)});
            // The added half of the distance roughly cancels the credit for length, so a dodge
            // that ends in standing is not favoured for being long.
            addStopAfter(*dodge, detourOf(*dodge) + cells / 2);
        }
    }
    for (const auto& item : level_.items) {
        if (!isHideout(item->objectCode) || mouse_.hidden || mouse_.leftHideout) continue;
        if (here.distanceTo(item->position()) > kHideoutRange) continue;
        if (auto dash = straightTo(map_.cellAt(item->position()))) {
            // Set before asDrawn(), which would otherwise push the last point away from this very
            // hideout.
            dash->refuge = item.get();
            options.push_back({asDrawn(*dash), kHiding + detourOf(*dash)});
        }
    }
    return options;
}

std::optional<Walk> Planner::reconsider() {
    const Vec2 here = mouse_.getPosition();
    const std::size_t points = mouse_.faster ? kPepperWalkPoints : kWalkPoints;
    const auto riskOf = [&](const Walk& walk) { return forecast_.riskOf(here, walk, foresight()); };

    const Walk drawn = drawnWalk();
    // A path with little left is not judged as going on, unless it ends in a refuge, where even a
    // short rest is worth finishing.
    const bool goesOn = lengthOf(here, drawn) > kShortestRest * (mouse_.faster ? 2.0f : 1.0f) ||
                        (drawn.refuge && !drawn.points.empty());
    const float riskOfGoingOn = goesOn ? riskOf(onward(here, drawn, points)) : Terrain::kNoWay;
    // The usual case ends here cheaply, without weighing other walks. It holds only while Mippo
    // follows the tour, not after a dodge or a decision to stay.
    if (onDirectWalk_ && riskOfGoingOn < kNegligible) return std::nullopt;

    const Walk direct = asDrawn(onward(here, {}, points));
    // The direct walk has no cost but its risk, so it wins whenever the way is clear.
    Option best{direct, direct.points.empty() ? Terrain::kNoWay : riskOf(direct)};
    onDirectWalk_ = true;
    if (best.cost < kNegligible) return direct;

    // Going round in circles ends sooner when the choice is not always the same.
    std::uniform_real_distribution<float> whim(0, hungrySeconds_ < kPatienceSeconds ? 0.3f : 3);
    for (Option& option : alternatives()) {
        option.cost += whim(chance_);
        // Risk is never negative, so an option that is already too dear can be dropped before the
        // costly forecast.
        if (option.cost >= best.cost) continue;
        option.cost += riskOf(option.walk);
        if (option.cost >= best.cost) continue;
        best = std::move(option);
        onDirectWalk_ = false;
    }

    // What happens if nothing is drawn: Mippo follows the rest of his path and then stands or
    // hides.
    const float costOfStaying = (mouse_.hidden ? kHiding : kStandingStill) + detourOf(drawn) + riskOf(drawn);
    const float costOfNoStroke = std::min(costOfStaying, detourOf(drawn) + riskOfGoingOn);
    // With the best at 5, a new stroke is drawn only if doing without one costs more than 5.7.
    if (best.cost + kNewStroke < costOfNoStroke) return best.walk;
    // Cleared so that the next look weighs all the choices again instead of trusting the old path.
    onDirectWalk_ = false;
    return std::nullopt;
}

// Tubes

const Items& Planner::bestTube() const {
    const auto costFrom = [&](const std::unique_ptr<Items>& item) {
        const auto out = item->objectCode == mouse_.tubeCode ? item->tubeExitCell(map_) : std::nullopt;
        // Twice kNoWay puts other items, and tubes without a usable exit cell, behind a matching
        // tube whose way merely costs kNoWay.
        return out && map_.contains(*out) ? terrain_.costTo(goal(), *out) : 2 * Terrain::kNoWay;
    };
    return **std::ranges::min_element(level_.items, {}, costFrom);
}

bool Planner::isSafeToLeave(const Items& tube) const {
    const std::optional<GridCell> out = tube.tubeExitCell(map_);
    // Without an exit cell there is no place to forecast, so the answer does not hold Mippo back.
    if (!out) return true;
    // It takes a moment for the camera to come and the stroke to be drawn, so standing there must be safe for a while.
    const Vec2 start = map_.centreOf(*out);
    const float risk = forecast_.riskOf(start, {}, foresight() / 2);
    // The bar rises by 1 for each second without cheese, from 8 to 28 after 20 seconds, so Mippo
    // does not wait in the tube for ever.
    return risk < kStandingStill + hungrySeconds_;
}

}  // namespace mippo::playtest
