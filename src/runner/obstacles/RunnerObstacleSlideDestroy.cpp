/*
 * Builds the sign post, the one kind of its family, from a single table row. The constructor finds
 * the row by name and passes its number to createObstacle().
 */
#include "runner/obstacles/RunnerObstacleSlideDestroy.h"

namespace mippo {
namespace {

enum Kind { kSignPost };

constexpr ObstacleKind kKinds[] = {
    {.kind = kSignPost,
     .name = "RunnerObstacleSignPost",
     .type = ObstacleType::SignPost,
     .y = 90,
     .main = {"sign_01.png", 14},
     .others = {ObstaclePicture{.frame = "sign_shadow_01.png", .frames = 14, .behind = true}},
     .sound = "sfx_trap.mp3"},
};

const ObstacleFamily kFamily{ObstacleClass::SlideThrough, kKinds, {{{kSignPost}, {kSignPost}, {kSignPost}}}};

}  // namespace

RunnerObstacleSlideDestroy::RunnerObstacleSlideDestroy(std::string typeName, int laneNumber)
    : RunnerObstacleTemporized(std::move(typeName), laneNumber) {
    createObstacle(kindFromName(kFamily));
}

// The result of build() doubles as the flag: a post that was built stays after the hit, and a
// failed build leaves staysAfterHit false.
void RunnerObstacleSlideDestroy::createObstacle(int kindNumber) { staysAfterHit = build(kFamily, kindNumber); }

}  // namespace mippo
