/*
 * Turns an obstacle's type name into the function that makes it, through a fixed table that is
 * searched row by row. Many names share one `create`, which takes a name as well as a lane, so the
 * obstacle can still tell them apart. The caller gets a pointer to a row and must test it for null
 * before using `create`.
 */
#include "runner/obstacles/ObstacleFactory.h"

#include <algorithm>
#include <cctype>

#include "runner/obstacles/RunnerBonus.h"
#include "runner/obstacles/RunnerObstacleDestroyable.h"
#include "runner/obstacles/RunnerObstacleJump.h"
#include "runner/obstacles/RunnerObstacleRun.h"
#include "runner/obstacles/RunnerObstacleSlide.h"
#include "runner/obstacles/RunnerObstacleSlideDestroy.h"
#include "runner/obstacles/RunnerObstacleStumble.h"
#include "runner/obstacles/RunnerObstacleSwitch.h"
#include "runner/obstacles/RunnerObstacleWalkable.h"

namespace mippo {
namespace {

// A new type name needs a row here, or the lookup answers null. Rows may stand in any order, since
// a name must match over its whole length: `RunnerObstacleWalkableTableMid` does not stop at the
// row for `RunnerObstacleWalkable`. If a name were listed twice, the first row would win.
constexpr ObstacleFactory _obstacleFactories[] = {
    {"RunnerObstacleNULL", RunnerObstacleNULL::create},
    {"RunnerBonusCoin", RunnerBonusCoin::create},
    {"RunnerObstacleWalkable", RunnerObstacleWalkable::create},
    {"RunnerObstacleWalkableTableStart", RunnerObstacleWalkable::create},
    {"RunnerObstacleWalkableTableMid", RunnerObstacleWalkable::create},
    {"RunnerObstacleWalkableTableEnd", RunnerObstacleWalkable::create},
    {"RunnerObstacleRun", RunnerObstacleRun::create},
    {"RunnerObstaclePiano", RunnerObstacleRun::create},
    {"RunnerObstacleTV", RunnerObstacleRun::create},
    {"RunnerObstacleRock", RunnerObstacleRun::create},
    {"RunnerObstaclePunch", RunnerObstacleRun::create},
    {"RunnerObstacleCage", RunnerObstacleRun::create},
    {"RunnerObstacleDynamite", RunnerObstacleRun::create},
    {"RunnerObstacleJump", RunnerObstacleJump::create},
    {"RunnerObstacleHole", RunnerObstacleJump::create},
    {"RunnerObstacleTrap", RunnerObstacleJump::create},
    {"RunnerObstacleLawnmower", RunnerObstacleJump::create},
    {"RunnerObstacleLowerWall", RunnerObstacleJump::create},
    {"RunnerObstacleWallSmall", RunnerObstacleJump::create},
    {"RunnerObstacleStove", RunnerObstacleJump::create},
    {"RunnerObstacleTable", RunnerObstacleJump::create},
    {"RunnerObstacleSlide", RunnerObstacleSlide::create},
    {"RunnerObstacleBall", RunnerObstacleSlide::create},
    {"RunnerObstacleFlowerTable", RunnerObstacleSlide::create},
    {"RunnerObstacleTrunk", RunnerObstacleSlide::create},
    {"RunnerObstacleAnvil", RunnerObstacleSlide::create},
    {"RunnerObstacleHigherWall", RunnerObstacleSlide::create},
    {"RunnerObstacleHighGrid", RunnerObstacleSlide::create},
    {"RunnerObstacleSwitch", RunnerObstacleSwitch::create},
    {"RunnerObstacleSwitchMissile", RunnerObstacleSwitch::create},
    {"RunnerObstacleDestroyable", RunnerObstacleDestroyable::create},
    {"RunnerObstacleBox", RunnerObstacleDestroyable::create},
    {"RunnerObstacleBalloon", RunnerObstacleDestroyable::create},
    {"RunnerObstacleStumble", RunnerObstacleStumble::create},
    {"RunnerObstacleWater", RunnerObstacleStumble::create},
    {"RunnerObstacleOil", RunnerObstacleStumble::create},
    {"RunnerObstacleBanana", RunnerObstacleStumble::create},
    {"RunnerObstacleSlideDestroy", RunnerObstacleSlideDestroy::create},
    {"RunnerObstacleSignPost", RunnerObstacleSlideDestroy::create},
};

// `std::tolower` is undefined for negative values other than `EOF`, and a plain `char` outside
// ASCII can be negative. The `unsigned char` parameters convert each letter before the call.
bool sameLetter(unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); }

}  // namespace

// The row has static storage, so the pointer stays valid and is not the caller's to free. Its
// `name` has the table's spelling, whatever case was asked for. An empty name matches no row.
const ObstacleFactory* findObstacleFactory(std::string_view name) {
    for (const ObstacleFactory& factory : _obstacleFactories) {
        if (std::ranges::equal(factory.name, name, sameLetter)) return &factory;
    }
    return nullptr;
}

}  // namespace mippo
