/*
 * Builds the slippery things on the floor, each a single still picture without sound or trigger.
 * The constructor finds the row by name, and the base class does the rest.
 */
#include "runner/obstacles/RunnerObstacleStumble.h"

namespace mippo {
namespace {

using Type = ObstacleType;
enum Kind { kWater, kOil, kBanana };

constexpr ObstacleKind kKinds[] = {
    {.kind = kWater, .name = "RunnerObstacleWater", .type = Type::Water, .y = 70, .main = {"env_garden_water.png"}},
    {.kind = kOil, .name = "RunnerObstacleOil", .type = Type::Oil, .y = 90, .main = {"env_mippo_oil.png"}},
    {.kind = kBanana, .name = "RunnerObstacleBanana", .type = Type::Banana, .y = 90, .main = {"env_zorv_banana.png"}},
};

// One kind for each theme, in the order of the picture names: zorv, garden, mippo.
const ObstacleFamily kFamily{ObstacleClass::Stumble, kKinds, {{{kBanana}, {kWater}, {kOil}}}};

}  // namespace

RunnerObstacleStumble::RunnerObstacleStumble(std::string typeName, int laneNumber)
    : RunnerObstacle(std::move(typeName), laneNumber) {
    createObstacle(kindFromName(kFamily));
}

void RunnerObstacleStumble::createObstacle(int kindNumber) { build(kFamily, kindNumber); }

}  // namespace mippo
