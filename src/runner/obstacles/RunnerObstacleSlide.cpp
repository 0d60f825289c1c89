/*
 * Describes the high obstacles as pairs of table rows, a back and a front, and sets the swinging
 * ones in motion. The constructor finds the row by name and builds it, and createObstacle()
 * extends the high grid upwards. OnShowed() starts the pictures and the creak. The id of that
 * sound is held in creak_ until OnDestroy() or the destructor stops it.
 */
#include "runner/obstacles/RunnerObstacleSlide.h"

#include "services/Utils.h"

namespace mippo {
namespace {

using Type = ObstacleType;
enum Kind { kFlowerTable, kBall, kTrunk, kAnvil, kHigherWall, kHighGrid };
// Each front is numbered 20 above its back, as with kBall 1 and kBallFront 21, so both enums keep
// the same order. The theme lists name only the backs.
enum FrontKind { kFlowerTableFront = 20, kBallFront, kTrunkFront, kAnvilFront, kHigherWallFront, kHighGridFront };

constexpr int kSwingFrames = 30;
// One swing takes 30 × 0.066 s, about 2 s. Shadow, rope and ball share the frame count, so they
// stay together although they belong to two obstacles.
constexpr float kSwingFrameSeconds = 0.066f;
constexpr Vec2 kOnTheFloor{0, -150};

constexpr ObstaclePicture still(std::string_view frame, Vec2 offset = {}) {
    return {frame, 0, anchor::kCentre, offset};
}
constexpr ObstaclePicture swinging(std::string_view frame, Vec2 offset = {}) {
    return {frame, kSwingFrames, anchor::kCentre, offset};
}
// Takes the picture by value, so the one passed in keeps its own setting and can be reused in
// front.
constexpr ObstaclePicture behind(ObstaclePicture picture) {
    picture.behind = true;
    return picture;
}

// Serves both the ball and the trunk. The anvil hangs still and uses the first frame alone.
constexpr ObstaclePicture kShadow = swinging("ball_shadow_01.png", kOnTheFloor);
constexpr ObstaclePicture kRope = behind(swinging("rope_swing_01.png", {0, 200}));

// clang-format off
constexpr ObstacleKind kKinds[] = {
    {.kind = kFlowerTable, .name = "RunnerObstacleFlowerTable", .type = Type::Table, .y = 360,
     .main = still("env_zorv_wall_down.png", kOnTheFloor), .collides = false, .hasFront = true},
    {.kind = kFlowerTableFront, .name = "RunnerObstacleFlowerTableFront", .type = Type::Table, .y = 137,
     .main = still("env_zorv_wall_down_shadow.png"), .xOffset = 18.5f},

    {.kind = kBall, .name = "RunnerObstacleBall", .type = Type::Ball, .y = 280,
     .main = kShadow, .collides = false, .hasFront = true, .sound = "sfx_rope.mp3"},
    {.kind = kBallFront, .name = "RunnerObstacleBallFront", .type = Type::Ball, .y = 240,
     .main = swinging("ball_01.png"), .others = {kRope}},

    {.kind = kTrunk, .name = "RunnerObstacleTrunk", .type = Type::Trunk, .y = 280,
     .main = kShadow, .collides = false, .hasFront = true, .sound = "sfx_rope.mp3"},
    {.kind = kTrunkFront, .name = "RunnerObstacleTrunkFront", .type = Type::Trunk, .y = 240,
     .main = swinging("trunk_01.png"), .others = {kRope}},

    {.kind = kAnvil, .name = "RunnerObstacleAnvil", .type = Type::Anvil, .y = 280,
     .main = still("ball_shadow_01.png", kOnTheFloor), .collides = false, .hasFront = true},
    {.kind = kAnvilFront, .name = "RunnerObstacleAnvilFront", .type = Type::Anvil, .y = 260,
     .main = still("anvil_01.png"),
     .others = {behind(still("rope_swing_18.png", {0, 440})), behind(still("rope_swing_01.png", {0, 150}))}},

    {.kind = kHigherWall, .name = "RunnerObstacleHigherWall", .type = Type::Wall, .y = 110,
     .main = {"env_garden_wall_up.png"}, .hasFront = true},
    {.kind = kHigherWallFront, .name = "RunnerObstacleHigherWallFront", .type = Type::Wall, .y = 70,
     .main = {"env_garden_wall_front.png"}, .collides = false, .xOffset = 50},

    {.kind = kHighGrid, .name = "RunnerObstacleHighGrid", .type = Type::Grid, .y = 90,
     .main = {"env_mippo_wall_up_shadow.png"}, .collides = false, .hasFront = true, .xOffset = -14},
    {.kind = kHighGridFront, .name = "RunnerObstacleHighGridFront", .type = Type::Grid, .y = 130,
     .main = {"env_mippo_wall_up.png"}},
};
// clang-format on

const ObstacleFamily kFamily{
    ObstacleClass::Slide,
    kKinds,
    {{{kFlowerTable, kBall, kAnvil}, {kHighGrid, kTrunk, kFlowerTable}, {kAnvil, kBall, kHigherWall}}}};

}  // namespace

RunnerObstacleSlide::RunnerObstacleSlide(std::string typeName, int laneNumber)
    : RunnerObstacleTemporized(std::move(typeName), laneNumber) {
    createObstacle(kindFromName(kFamily));
}

void RunnerObstacleSlide::createObstacle(int kindNumber) {
    // Leaves early for every kind but the front of the high grid, and also when nothing was built,
    // since the row and the main sprite are needed below.
    if (!build(kFamily, kindNumber) || kind != kHighGridFront) return;
    // The grid goes on upwards in its own mirror image.
    addPicture({.frame = row().main.frame, .anchor = anchor::kTop, .offset = {0, mainSprite()->height()}})
        ->setScaleY(-1);
}

void RunnerObstacleSlide::OnShowed() {
    if (IsDead()) return;
    playPictures(kSwingFrameSeconds, Playing::ForEver);
    // Among the rows only the backs of ball and trunk name a sound, so a pair creaks once. The id
    // is kept because the sound has to be stopped by hand.
    if (!row().sound.empty()) creak_ = Utils::playSound(row().sound, true);
}

void RunnerObstacleSlide::OnDestroy() {
    RunnerObstacle::OnDestroy();
    stopCreaking();
}

void RunnerObstacleSlide::stopCreaking() {
    // The id is cleared as it is read. OnDestroy() followed by the destructor thus stops the sound
    // once, and never by a stale id.
    if (creak_ != audio::kNoEffect) Utils::stopSound(std::exchange(creak_, audio::kNoEffect));
}

}  // namespace mippo
