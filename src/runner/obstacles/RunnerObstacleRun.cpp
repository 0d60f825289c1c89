/*
 * Runs the obstacles that are set off by the hero's approach. Fallers, glove and cage come as a
 * back and a front obstacle, each built from its own row and started by its own OnEmit(), while
 * the dynamite is a single one. For the pairs OnEmit() plays the pictures and times the crash
 * sound. For the dynamite it burns the fuse, and particleAnim() follows when the last frame is
 * over.
 */
#include "runner/obstacles/RunnerObstacleRun.h"

#include "engine/action/Actions.h"

namespace mippo {
namespace {

using Type = ObstacleType;
enum Kind { kPiano, kTv, kRock, kPunch, kCage, kDynamite };
// Each front is numbered 20 above its back, as with kTv 1 and kTvFront 21, so the two enums keep
// the same order. The dynamite has no front and comes last.
enum FrontKind { kPianoFront = 20, kTvFront, kRockFront, kPunchFront, kCageFront };

// Shared by the shadow, the falling thing and its rope. The two halves animate separately, so only
// equal frame counts and equal emit distances keep them in step.
constexpr int kFallFrames = 36;
constexpr float kFallDistance = 320;

constexpr ObstaclePicture falling(std::string_view frame, Vec2 offset = {}) {
    return {frame, kFallFrames, anchor::kCentre, offset};
}
constexpr ObstaclePicture rope(float x, float y) { return falling("rope_break_01.png", {x, y}); }

// clang-format off
constexpr ObstacleKind kKinds[] = {
    {.kind = kPiano, .name = "RunnerObstaclePiano", .type = Type::Piano, .y = 260,
     .main = falling("piano_shadow_01.png", {0, -150}), .collides = false, .hasFront = true,
     .emitDistance = kFallDistance, .sound = "sfx_piano.mp3"},
    {.kind = kPianoFront, .name = "RunnerObstaclePianoFront", .type = Type::Piano, .y = 300,
     .main = falling("piano_01.png"), .others = {rope(40, 285)}, .emitDistance = kFallDistance},

    {.kind = kTv, .name = "RunnerObstacleTV", .type = Type::Tv, .y = 260,
     .main = falling("tv_shadow_01.png", {0, -130}), .collides = false, .hasFront = true,
     .emitDistance = kFallDistance, .sound = "sfx_tv.mp3"},
    {.kind = kTvFront, .name = "RunnerObstacleTVFront", .type = Type::Tv, .y = 280,
     .main = falling("tv_01.png"), .others = {rope(0, 290)}, .emitDistance = kFallDistance},

    {.kind = kRock, .name = "RunnerObstacleRock", .type = Type::Rock, .y = 260,
     .main = falling("tv_shadow_01.png", {0, -150}), .collides = false, .hasFront = true,
     .emitDistance = kFallDistance, .sound = "sfx_stone.mp3"},
    {.kind = kRockFront, .name = "RunnerObstacleRockFront", .type = Type::Rock, .y = 260,
     .main = falling("stone_01.png"), .others = {rope(0, 270)}, .emitDistance = kFallDistance},

    {.kind = kPunch, .name = "RunnerObstaclePunch", .y = 260,
     .main = {"punch_shadow_01.png", 11, anchor::kCentre, {0, -150}}, .collides = false, .hasFront = true,
     .emitDistance = 160, .sound = "sfx_glove.mp3"},
    {.kind = kPunchFront, .name = "RunnerObstaclePunchFront", .y = 260,
     .main = {"punch_01.png", 18, anchor::kCentre, {0, 100}}, .emitDistance = 160},

    {.kind = kCage, .name = "RunnerObstacleCage", .y = 280,
     .main = falling("cage_back_01.png"), .collides = false, .hasFront = true,
     .emitDistance = kFallDistance, .sound = "sfx_cage.mp3"},
    {.kind = kCageFront, .name = "RunnerObstacleCageFront", .y = 280,
     .main = falling("cage_front_01.png"), .others = {rope(0, 270)}, .emitDistance = kFallDistance},

    {.kind = kDynamite, .name = "RunnerObstacleDynamite", .type = Type::Dynamite, .y = 80,
     .main = {"dynamite_activated_01.png", 15}, .collides = false,
     .emitDistance = 250, .soundDistance = 740, .warning = "sfx_clock.mp3", .sound = "sfx_hit3.mp3"},
};
// clang-format on

const ObstacleFamily kFamily{ObstacleClass::Sprint,
                             kKinds,
                             {{{kPiano, kTv, kDynamite}, {kRock, kDynamite, kPiano}, {kPunch, kCage, kDynamite}}}};

constexpr ObstaclePicture kExplosion{"dynamite_explode_01.png", 10};
/// In the lesson the TV waits longer, so that even a slow pupil gets through.
constexpr float kLessonFallDistance = 220;
// Counted from OnEmit() and not derived from the animation, so a change to kFallFrames does not
// move the sound along with it.
constexpr float kSecondsUntilCrash = 0.99f;

}  // namespace

RunnerObstacleRun::RunnerObstacleRun(std::string typeName, int laneNumber)
    : RunnerObstacleTemporized(std::move(typeName), laneNumber) {
    createObstacle(kindFromName(kFamily));
}

void RunnerObstacleRun::createObstacle(int kindNumber) {
    if (!build(kFamily, kindNumber)) return;
    // Tests the type and not the kind, so that shadow and TV both get 220 in place of 320 and
    // still fall together. It has to come after build(), which supplies the row.
    if (type == Type::Tv && runnerLevelIndex() == lesson::kSecond) setDistanceToPlayer(kLessonFallDistance);
    if (kind == kDynamite) {
        // Made in advance and kept hidden, so that particleAnim() only has to show it.
        explosion_ = addPicture(kExplosion);
        explosion_->setTag(runner_tag::kCollisionSprite);
        explosion_->setVisible(false);
    }
}

void RunnerObstacleRun::OnEmit() {
    if (IsDead()) return;
    if (kind == kDynamite) {
        // Only the bomb's own sprite is animated, which leaves the hidden explosion at rest until
        // the sequence reaches its second step.
        mainSprite()->run(sequence(frameRun(row().main, kQuickFrame, Playing::Once), call([this] { particleAnim(); })));
        return;
    }
    playPictures(kQuickFrame, Playing::Once);
    // The delay lets the thing land before it is heard.
    runAfter(kSecondsUntilCrash, [this] { emitSound(); });
}

void RunnerObstacleRun::emitSound() const {
    // Both halves get here, but only the back one has hasFront set, so a pair crashes once.
    if (hasFront) playSound();
}

void RunnerObstacleRun::particleAnim() {
    // Checked again because the fuse takes time to burn, and the dynamite may have died since
    // OnEmit().
    if (IsDead() || !explosion_) return;
    explosion_->setVisible(true);
    explosion_->run(frameRun(kExplosion, kQuickFrame, Playing::Once));
    // The bomb stays in view for the first 0.3 s, while the explosion grows over it.
    mainSprite()->runAfter(0.3f, [this] { hideBomb(); });
    playSound();
}

// The dynamite skips the base class's clean-up and is only marked dead, so a fuse that is still
// burning ends without an explosion.
void RunnerObstacleRun::OnDestroy() {
    // An explosion that has begun plays to its end.
    if (kind != kDynamite) RunnerObstacle::OnDestroy();
    dead_ = true;
}

}  // namespace mippo
