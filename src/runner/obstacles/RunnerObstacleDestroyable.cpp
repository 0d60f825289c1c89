/*
 * Builds the obstacles that break under a tap, and the pointers laid over them. The constructor
 * turns the type name into a kind number, and createObstacle() lets the base class build the
 * matching table row before it adds the target. Hit() clears the pointers first and then hands
 * over to smash().
 */
#include "runner/obstacles/RunnerObstacleDestroyable.h"

#include "engine/action/Actions.h"
#include "engine/action/Scheduler.h"
#include "runner/hud/HintHand.h"
#include "services/Utils.h"

namespace mippo {
namespace {

using Type = ObstacleType;
enum Kind { kBox, kBalloon, kTutorialBox };

constexpr std::string_view kPop = "sfx_st3lasershort.mp3";

// clang-format off
constexpr ObstacleKind kKinds[] = {
    {.kind = kBox, .name = "RunnerObstacleBox", .type = Type::Box, .y = 70, .main = {"box_01.png", 11}, .sound = kPop},
    {.kind = kTutorialBox, .name = "RunnerObstacleBoxTut", .type = Type::Box, .y = 70, .main = {"box_01.png", 11},
     .sound = kPop},
    {.kind = kBalloon, .name = "RunnerObstacleBalloon", .type = Type::Balloon, .y = 90, .main = {"balloon_01.png", 16},
     .others = {ObstaclePicture{.frame = "balloon_shadow_01.png", .frames = 16, .offset = {0, -5}, .behind = true}},
     .sound = kPop},
};
// clang-format on

const ObstacleFamily kFamily{ObstacleClass::None, kKinds, {{{kBox, kBox}, {kBox, kBox}, {kBox, kBalloon}}}};

}  // namespace

RunnerObstacleDestroyable::RunnerObstacleDestroyable(std::string typeName, int laneNumber)
    : RunnerObstacle(std::move(typeName), laneNumber) {
    createObstacle(kindFromName(kFamily));
}

void RunnerObstacleDestroyable::createObstacle(int kindNumber) {
    // Without a matching row no pointer is made, so target_ and hand_ stay null and Hit() must
    // check both.
    if (!build(kFamily, kindNumber)) return;
    staysAfterHit = true;
    target_ = addPicture({.frame = "target.png", .offset = {isBox() ? 0 : 70, 30}});
    target_->run(blink(20, 30));
    if (kind == kTutorialBox && runnerLevelIndex() == lesson::kTutorialBox) addHand();
}

void RunnerObstacleDestroyable::addHand() {
    hand_ = addPicture({.frame = "hand1.png", .offset = {30, 20}});
    // Anchors are fractions of the sprite's size, so the fingertip's pixel position is divided by
    // width and height. A fingertip at 30 on a sprite 120 wide gives 0.25.
    hand_->setAnchor({HintHand::kFingertip.x / hand_->width(), HintHand::kFingertip.y / hand_->height()});
    hand_->setOpacity(200);
    hand_->setVisible(false);
    hand_->run(animate(Utils::loadAnim({"hand2.png", "hand1.png"}, 0.33f, -1)));
}

void RunnerObstacleDestroyable::Hit() {
    for (Sprite* pointer : {target_, hand_}) {
        if (!pointer) continue;
        pointer->stopAllActions();
        pointer->setVisible(false);
    }
    smash();
}

void RunnerObstacleDestroyable::OnUpdate(float /*dt*/) {
    // Nothing here hides the hand when the scale returns to 1; Hit() does that.
    if (hand_ && scheduler().timeScale() != 1) hand_->setVisible(true);
}

}  // namespace mippo
