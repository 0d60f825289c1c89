/*
 * Describes the obstacles on the ground as table rows and gives a few of them behaviour of their
 * own. The constructor looks up the kind by name and builds its row. OnShowed() then starts the
 * stove, while OnEmit() starts the kinds that wait for the hero to come near. For the lawnmower
 * OnEmit() also sets driving_, which OnPostUpdate() reads to move it.
 */
#include "runner/obstacles/RunnerObstacleJump.h"

namespace mippo {
namespace {

using Type = ObstacleType;
// The front of the low wall is numbered 20 above its back, 3 and 23. It is absent from the theme
// lists below, which name only the back.
enum Kind { kHole, kTrap, kLawnmower, kLowerWall, kWallSmall, kStove, kTable, kLowerWallFront = 23 };

constexpr ObstaclePicture stovePipe(float y) { return {.frame = "stove_pipe.png", .offset = {-16, y}}; }

// clang-format off
constexpr ObstacleKind kKinds[] = {
    {.kind = kHole, .name = "RunnerObstacleHole", .type = Type::Hole, .y = 125, .main = {.anchor = anchor::kCentre},
     .frameByTheme = {"env_zorv_hole.png", "env_garden_hole.png", "env_mippo_hole.png"}},
    {.kind = kTrap, .name = "RunnerObstacleTrap", .type = Type::Trap, .y = 120,
     .main = {"trap_01.png", 15, anchor::kCentre}, .emitDistance = 150, .sound = "sfx_trap.mp3"},
    {.kind = kLawnmower, .name = "RunnerObstacleLawnmower", .type = Type::Lawnmower, .y = 160,
     .main = {"lawnmower_01.png", 29, anchor::kCentre}, .exemptions = false,
     .emitDistance = 500, .soundDistance = 750, .warning = "sfx_lawnmower.mp3"},
    {.kind = kLowerWall, .name = "RunnerObstacleLowerWall", .type = Type::Wall, .y = 70,
     .main = {"env_garden_wall_down.png"}, .hasFront = true, .exemptions = false},
    {.kind = kLowerWallFront, .name = "RunnerObstacleLowerWallFront", .type = Type::Wall, .y = 70,
     .main = {"env_garden_wall_front.png"}, .collides = false, .xOffset = 50},
    {.kind = kWallSmall, .name = "RunnerObstacleWallSmall", .type = Type::Grid, .y = 50,
     .main = {"env_mippo_wall_down.png"}},
    {.kind = kStove, .name = "RunnerObstacleStove", .type = Type::Stove, .y = 70, .main = {"stove_01.png", 31},
     .others = {stovePipe(210), stovePipe(342), stovePipe(474)}, .sound = "sfx_stove.mp3"},
    {.kind = kTable, .name = "RunnerObstacleTable", .type = Type::Table, .y = 70,
     .main = {"env_zorv_wall_up.png"}, .walkable = true},
};
// clang-format on

const ObstacleFamily kFamily{
    ObstacleClass::Jump,
    kKinds,
    {{{kTable, kTrap, kHole, kHole}, {kLawnmower, kLowerWall, kTrap, kHole}, {kWallSmall, kStove, kTrap, kHole}}}};

// Units per second, since it is multiplied by the frame time: a frame of 0.05 s moves the mower 8
// units.
constexpr float kLawnmowerSpeed = 160;

}  // namespace

RunnerObstacleJump::RunnerObstacleJump(std::string typeName, int laneNumber)
    : RunnerObstacleTemporized(std::move(typeName), laneNumber) {
    createObstacle(kindFromName(kFamily));
}

void RunnerObstacleJump::createObstacle(int kindNumber) { build(kFamily, kindNumber); }

void RunnerObstacleJump::OnShowed() {
    if (kind != kStove) return;
    playPictures(kQuickFrame, Playing::ForEver);
    playSound();
}

void RunnerObstacleJump::OnEmit() {
    // Kinds without an emit distance, such as the hole and the stove, have nothing to start here.
    if (IsDead() || row().emitDistance == kNoDistance) return;
    driving_ = kind == kLawnmower;
    playPictures(kQuickFrame, driving_ ? Playing::ForEver : Playing::Once);
    playSound();
}

void RunnerObstacleJump::OnPostUpdate(float dt) {
    // The drive is added to the offset, and a dead mower stops where it is.
    if (driving_ && !IsDead()) xOffset_ -= kLawnmowerSpeed * dt;
}

// Narrows the box to the part that should count as a touch. A lawnmower box 200 wide and 100 high
// starts 50 further right and becomes 100 by 50. The table's height comes from its sprite and not
// from the box passed in: a sprite 200 high gives 150 + 70 = 220.
Rect RunnerObstacleJump::getCollisionBox(const Rect& box) const {
    const auto [width, height] = box.size;
    switch (kind) {
        case kLawnmower: return {box.left() + width / 4, box.bottom(), width / 2, height / 2};
        case kLowerWall: return {box.left() + width / 4, box.bottom(), width / 2, 40};
        case kStove: return {box.centre().x - 55, box.bottom(), width / 2, 62};
        case kTable: return {box.left(), box.bottom(), width, 0.75f * mainSprite()->height() + row().y};
        default: return box;
    }
}

}  // namespace mippo
