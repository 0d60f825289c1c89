/*
 * Scores a walk by moving a simulated Mippo along it in short steps, together with fresh models of
 * the chasers near its start. At every step the worst peril from hazards and chasers is taken and
 * faded by how late it comes, and the highest of these becomes the risk. Spikes are judged by the
 * rhythm learned from earlier frames, so the forecast sharpens as the level runs.
 */
#include "playtest/maze/Forecast.h"

#include "playtest/maze/ChaserModel.h"

namespace mippo::playtest {
namespace {

constexpr float kStepSeconds = 1.0f / 30;
// Brings a peril of 0 to 1 onto the scale of the planner's costs, which are cells of walking.
constexpr float kDeadlyRisk = 600;
constexpr float kRiskOfBeingChased = 1.5f;
constexpr float kOilPeril = 0.02f;
/// Each leg of a drawn path loses part of a frame.
constexpr float kPace = 0.95f;
constexpr float kHazardMargin = 4;
constexpr float kSpikesMarginSeconds = 0.2f;
/// Nothing further away than these matters within the horizon.
constexpr float kHazardRange = 560;
constexpr float kChaserRange = 800;

/// Mippo on his walk.
struct Walker {
    bool hasArrived() const { return next == walk.points.size(); }

    // One step may pass several points: with 10 to go and points 4 and then 9 further on, it
    // reaches the first and goes 6 towards the second. The floor's speed is read once, at the
    // start of the step.
    void step(float dt) {
        const AstarNode* floor = mouse.map->nodeAt(mouse.map->cellAt(position));
        const bool slow = floor && floor->walkType == WalkType::Slow;
        for (float left = static_cast<float>(mouse.mouseSpeed(slow, mouse.faster)) * kPace * dt; !hasArrived();
             ++next) {
            const Vec2 way = walk.points[next] - position;
            // Standing on a point keeps the old direction, which ghosts are tested against.
            if (way != Vec2{}) direction = directionOf(Actor::getAngle(way));
            position += way.normalized() * std::min(left, way.length());
            left -= way.length();
            if (left < 0) break;
        }
    }

    const Mouse& mouse;
    const Walk& walk;
    Vec2 position;
    int direction = directionOf(mouse.facing);
    std::size_t next = 0;
};

}  // namespace

void Forecast::observe(float dt) {
    for (const auto& item : level_.items) {
        if (!isSpikes(item->objectCode)) continue;
        // The first sight stores only whether the spikes are armed; the clock starts at the first
        // change seen after that.
        Rhythm& rhythm = spikes_.try_emplace(item.get(), Rhythm{item->armed}).first->second;
        if (rhythm.seconds && !item->mainSprite->isPaused()) *rhythm.seconds += dt;
        if (std::exchange(rhythm.armed, item->armed) != item->armed) rhythm.seconds = 0;
    }
}

bool Forecast::mayBeArmed(const Items& spikes, float inSeconds) const {
    const auto found = spikes_.find(&spikes);
    // Spikes whose rhythm is still unknown count as armed.
    if (found == spikes_.end() || !found->second.seconds) return true;
    const float untilChange = Items::kSpikesPhaseSeconds - *found->second.seconds;
    // The margin widens the armed time at both ends: with 0.5 seconds until the change, armed
    // spikes count up to 0.7 and lowered ones from 0.3. Only the next change is foreseen.
    return spikes.armed ? inSeconds < untilChange + kSpikesMarginSeconds
                        : inSeconds > untilChange - kSpikesMarginSeconds;
}

float Forecast::perilOf(const Items& hazard, Vec2 position, float inSeconds) const {
    // 0 at the rim of the touch reach plus margin, 1 at the hazard's centre.
    const float depth = 1 - position.distanceTo(hazard.position()) / (hazard.touchReach(*level_.mouse) + kHazardMargin);
    if (depth <= 0 || (isSpikes(hazard.objectCode) && !mayBeArmed(hazard, inSeconds))) return 0;
    if (hazard.objectCode == ObjectCode::Oil) return kOilPeril;
    // The rim is often clear of its pixels, and the door is wider than it looks.
    return std::min(hazard.objectCode == ObjectCode::Exit ? depth * depth : 0.1f + 3 * depth, 1.0f);
}

std::vector<const Items*> Forecast::hazardsNear(Vec2 start, const Walk& walk) const {
    std::vector<const Items*> hazards;
    for (const auto& item : level_.items) {
        const ObjectCode code = item->objectCode;
        // An open exit would end the level with small cheese left over, so it counts as a hazard
        // unless the walk means to end there.
        const bool leavesTooSoon = code == ObjectCode::Exit && level_.mouse->exitOpen && walk.refuge != item.get() &&
                                   level_.mouse->smallCheeseEaten < level_.smallCheeseTotal;
        const bool harms = isAlwaysDeadly(code) || isSpikes(code) || code == ObjectCode::Oil || leavesTooSoon;
        if (harms && start.distanceTo(item->position()) < kHazardRange) hazards.push_back(item.get());
    }
    return hazards;
}

float Forecast::riskOf(Vec2 start, const Walk& walk, float foresight) const {
    const Mouse& mouse = *level_.mouse;
    const std::vector<const Items*> hazards = hazardsNear(start, walk);
    std::vector<ChaserModel> chasers;
    for (const auto& chaser : level_.chasers) {
        const bool matters =
            mindsChasers_ && !chaser->outOfPlay && start.distanceTo(chaser->getPosition()) < kChaserRange;
        if (matters) chasers.emplace_back(*chaser);
    }
    // Only the hat's protection is counted here; any other mode gives 0 seconds.
    const float hatSeconds = mouse.immortalMode == Immortality::Hat ? Actor::kHatSeconds - mouse.immortalTimer : 0;

    Walker walker{mouse, walk, start};
    float worst = 0;
    bool chased = false;
    for (float time = kStepSeconds; time < kHorizonSeconds; time += kStepSeconds) {
        // Nothing can harm Mippo once he is in his refuge; without one he stands at the end and
        // the dangers go on.
        if (walk.refuge && walker.hasArrived()) break;
        walker.step(kStepSeconds);
        // The chaser models are not stepped either while the hat lasts, so they set out from their
        // present places when it ends.
        if (time < hatSeconds) continue;

        float peril = 0;
        for (const Items* hazard : hazards) peril = std::max(peril, perilOf(*hazard, walker.position, time));
        for (ChaserModel& chaser : chasers) {
            // Mippo has already moved, so the chasers react to where he is now.
            chaser.step(kStepSeconds, walker.position, walker.direction);
            peril = std::max(peril, chaser.threatTo(walker.position));
            chased = chased || chaser.isAfterMouse();
        }
        // With a foresight of 0.7, full peril after 0.7 seconds keeps a factor of 0.37 and costs
        // about 221; after 1.4 seconds it costs about 81.
        if (peril > 0) worst = std::max(worst, peril * std::exp(-time / foresight));
    }
    return worst * kDeadlyRisk + (chased ? kRiskOfBeingChased : 0);
}

}  // namespace mippo::playtest
