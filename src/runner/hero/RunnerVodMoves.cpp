// What the hero can do with his body.

#include <algorithm>

#include "engine/action/Actions.h"
#include "runner/data/RunnerGameData.h"
#include "runner/hero/RunnerVod.h"
#include "services/Utils.h"

namespace mippo {
namespace {

constexpr char kEffortSound[] = "sfx_jump_start.mp3";
constexpr float kBackX = 200;

Ref<Action> configuredDelay(std::string_view parameter) { return delay(runnerData().GetParameterFloat(parameter)); }

}  // namespace

// Replaces only what runs on the picture. Walks and blinks run on the node itself and carry on,
// but a call at the end of the old picture sequence is lost.
void RunnerVod::play(const Ref<Action>& action) {
    // The new move also stops the action that would have ended a stumble.
    stumbling = false;
    sprite->stopAllActions();
    sprite->run(action);
}

void RunnerVod::replayQueuedMove() {
    // Copied first, because `Run` resets the queue. `Run` must still come before the gesture,
    // which would otherwise find him busy and queue itself again. A swipe down in mid-jump is thus
    // kept as Slide, and on landing goes through Run and OnSwipeDown to StrafeDown.
    const QueuedAction queued = queuedAction;
    Run(true);
    switch (queued) {
        case QueuedAction::Sprint: return OnSwipeRight();
        case QueuedAction::Jump: return OnSwipeUp();
        case QueuedAction::Slide: return OnSwipeDown();
        case QueuedAction::Run: return;
    }
}

void RunnerVod::Run(bool setState) {
    if (state == HeroState::Hit || state == HeroState::Recovering) return;
    queuedAction = QueuedAction::Run;
    play(repeatForever(heroAnimation(HeroMove::Run)));
    // `walkOutSideScreen` passes false to get the running picture and yet stay in WalkingOut.
    if (setState) state = HeroState::Running;
}

void RunnerVod::RunFaster() {
    play(repeatForever(heroAnimation(HeroMove::RunFast)));
    state = HeroState::Sprinting;
}

void RunnerVod::Jump() {
    if (!isRunning()) return;
    fallSpeed = kJumpSpeed;
    // Without a table `followWalkable` gives no height, so `postupdate` measures him against the
    // floor.
    walkable = nullptr;
    Utils::playSound(kEffortSound);
    play(heroAnimation(HeroMove::JumpUp));
    state = HeroState::Jumping;
}

void RunnerVod::Fall() {
    play(heroAnimation(HeroMove::Fall));
    state = HeroState::Falling;
}

void RunnerVod::StrafeDown() {
    if (!isRunning()) return;
    Utils::playSound(kEffortSound);
    play(heroAnimation(HeroMove::Slide));
    state = HeroState::Sliding;
}

void RunnerVod::Stumble() {
    Utils::playSound("slide.mp3");
    RunnerGameEvent::EventZoomIn.send();
    play(sequence(heroAnimation(HeroMove::Stumble), configuredDelay("vod_animation_stumble_speed"),
                  call([this] { StumbleOff(); })));
    // Has to follow `play`, which clears it.
    stumbling = true;
    state = HeroState::Sliding;
}

void RunnerVod::StumbleOff() {
    Utils::playSound(kEffortSound);
    // Clears `stumbling`, but the state stays Sliding, so swipes are still queued while he gets
    // up.
    play(heroAnimation(HeroMove::StumbleUp));
    state = HeroState::Sliding;
}

void RunnerVod::Dash() {
    if (!isRunning()) return;
    Utils::playSound("sfx_st3fall.mp3");
    // Leaves the state as it was, so he still counts as running and a swipe can break the dash
    // off.
    play(sequence(heroAnimation(HeroMove::Dash), configuredDelay("vod_animation_dash_delay")));
}

void RunnerVod::moveToBack() {
    if (state == HeroState::MovingBack) return;
    run(sequence(moveTo(0.75f, {kBackX, y()}), delay(0.25f), call([this] { moveToFront(); })));
    // Blinks alongside the walk: 0.75 back, 0.25 of waiting and 2 to the front make 3 seconds, so
    // the blinking ends a quarter of a second before he arrives.
    run(blink(2.75f, 10));
    state = HeroState::MovingBack;
}

void RunnerVod::moveToFront() {
    run(moveTo(2, {kRunX, y()}));
    Run(true);
}

void RunnerVod::RunAfterHit() {
    const float frameSeconds = runnerData().GetParameterFloat(utils().getCostumeName() + "_animation_run_speed");
    std::vector<Ref<Action>> strides;
    for (const float slowness : {2.0f, 1.75f, 1.5f, 1.25f})
        strides.emplace_back(heroRunAnimation(slowness * frameSeconds));
    // The state must have left Hit and Recovering by now, or `Run` returns and no running picture
    // follows the strides.
    strides.push_back(call([this] { Run(true); }));
    play(sequence(std::move(strides)));
}

void RunnerVod::fixPos() {
    setY(kGroundY);
    // Both nodes share one position; the cat's distance lies in its sprite's own offset.
    zorvNode->setPosition(position());
}

int RunnerVod::getAnimationIndex(const Animation& animation, const SpriteFrame& frame) {
    // Compares textures, not frames: with frames on textures A, A, B and a `frame` on A the result
    // is 2.
    const auto found = std::ranges::find_if(
        animation.frames, [&](const Ref<SpriteFrame>& candidate) { return candidate->texture != frame.texture; });
    return found == animation.frames.end() ? -1 : static_cast<int>(found - animation.frames.begin());
}

}  // namespace mippo
