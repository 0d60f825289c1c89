/*
 * Moves the hero through a run as a state machine: he runs in past his place, drifts back to it
 * and then runs, with slides, stunts and hits in between. Events start him, report collisions and
 * switch the pause. An update calls OnControllerUpdate, then steps the state, the immortality and
 * last the height, where gravity and holes act. Two flags can hold him still: `paused` stops him
 * with his children, `frozen_` only his sprites.
 */
#include "runner/hero/RunnerVod.h"

#include "engine/action/Actions.h"
#include "framework/pixel/PixelCollision.h"
#include "runner/Pausing.h"
#include "runner/RunnerMath.h"
#include "runner/data/RunnerGameData.h"
#include "runner/obstacles/RunnerObstacle.h"
#include "runner/scenery/RunnerBackgroundManager.h"
#include "services/Services.h"

namespace mippo {
namespace {

/// Running in, he overshoots to here before he settles.
constexpr float kOvershootX = 300;
// The floor height while he is over a hole, so he sinks to here before he counts as landed.
constexpr int kBottomOfHole = -150;
constexpr float kWixyY = -9;
constexpr float kImmortalSeconds = 3;
constexpr float kBlinkSeconds = 1;

}  // namespace

RunnerVod::RunnerVod() : level_(runnerLevelIndex()) {
    sprite = addChild(make<Sprite>(costumeFrame("run", 1)));
    sprite->placeAt({0, utils().currentCostume == Costume::Wixy ? kWixyY : 0}, kFeetAnchor);
    sprite->setTag(runner_tag::kCollisionSprite);
    waitLabel = addChild(makeLabel(LocalizedString("0231", "Wait"), {.size = 36, .outline = 2, .position = {0, 120}}));
    hideWait();
    prepareBonusHit();

    // Uses the sprite's width, so the sprite must have been made by now.
    setPosition({-sprite->width() / 2, kGroundY});
    setTag(runner_tag::kHero);
    setVisible(false);
    subscribeTo({RunnerGameEvent::EventVodCollidedWithObject, RunnerGameEvent::EventStartGame,
                 RunnerGameEvent::EventPauseGame});
}

// A node of another type gives null, and lookForHole then finds no holes.
void RunnerVod::setFloorInstance(Node* node) { floor = dynamic_cast<RunnerBackgroundQelFloor*>(node); }

void RunnerVod::OnEventCallback(RunnerGameEvent* event) {
    // A hero who is no longer the current one may still be subscribed, and must not react.
    if (getInstance() != this) return;
    if (event == &RunnerGameEvent::EventVodCollidedWithObject) {
        collideWith(event->obstacle());
    } else if (event == &RunnerGameEvent::EventStartGame) {
        Start();
    } else if (event == &RunnerGameEvent::EventPauseGame) {
        // The event carries no direction: each one turns the pause over.
        paused = !paused;
        applyPause();
    }
}

void RunnerVod::pauseAll(Gesture awaited) {
    frozen_ = true;
    awaited_ = awaited;
    applyPause();
}

void RunnerVod::resumeAll() {
    frozen_ = false;
    awaited_ = Gesture::None;
    applyPause();
}

void RunnerVod::applyPause() {
    setPausedWithChildren(*this, paused);
    // Must follow the call above, which also reaches the sprite: with `paused` off and `frozen_`
    // on, that call sets it going and this one stops it again.
    setPaused(*sprite, paused || frozen_);
    if (zorvSprite) setPaused(*zorvSprite, paused || frozen_);
}

bool RunnerVod::touches(Sprite& other) {
    const bool wasVisible = isVisible();
    // Shown for the test, so that a moment hidden by the blinking gives the same answer, and put
    // back afterwards.
    setVisible(true);
    const bool touching = frw::PixelCollision::getInstance()->collidesWithSprite(sprite, &other);
    setVisible(wasVisible);
    return touching;
}

Size RunnerVod::getBoundingScaled() const { return RunnerBackgroundManager::zoomedSize(*sprite); }

void RunnerVod::Start() {
    Run(true);
    // Set after Run, so that Entering holds whatever state Run leaves.
    state = HeroState::Entering;
    RunnerMath::startRamp(runInRamp, 1);
    setVisible(true);
    zorvNode->setVisible(true);
}

void RunnerVod::update(float dt) {
    OnControllerUpdate(dt);
    // Stumbling holds up only the state; immortality and height go on.
    if (!stumbling) stepState(dt);
    stepImmortality(dt);
    stepHeight(dt);
}

void RunnerVod::stepState(float dt) {
    const bool moveIsOver = sprite->runningActionCount() == 0;
    switch (state) {
        case HeroState::Entering: return runIn(dt);
        case HeroState::Settling: return settle(dt);
        case HeroState::Running:
            if (dead) Death();
            return;
        case HeroState::Sliding:
            if (moveIsOver) replayQueuedMove();
            return;
        case HeroState::Hit:
        case HeroState::Recovering:
            if (!moveIsOver) return;
            state = HeroState::Running;
            return Run(true);
        case HeroState::MovingBack:
            // Here the actions of the node itself count, not those of the sprite.
            if (runningActionCount() == 0) Run(true);
            return;
        case HeroState::Stunt:
        case HeroState::SecondStunt:
        case HeroState::ThirdStunt:
            if (!moveIsOver) return;
            Utils::playSound("sfx_jump_land.mp3");
            return state == HeroState::Stunt ? replayQueuedMove() : Run(true);
        default: return;
    }
}

void RunnerVod::runIn(float dt) {
    setX(x() + runInRamp.update(dt) * runnerData().GetCurrentSpeed() * dt);
    if (x() > kOvershootX) state = HeroState::Settling;
}

void RunnerVod::settle(float dt) {
    setX(x() - runnerData().GetCurrentSpeed() * dt);
    // He drifts back at the pace of the run, and the last step may go too far, so he is set
    // exactly on his place.
    if (x() >= kRunX) return;
    setX(kRunX);
    RunnerGameEvent::EventStartObstacles.send();
    state = HeroState::Running;
    // A swipe made while he ran in came before the run: kept, it would follow the player's first jump unasked.
    queuedAction = QueuedAction::Run;
}

void RunnerVod::stepImmortality(float dt) {
    if (!immortal) return;
    immortalTime += dt;
    // Starts once, after 3 - 1 = 2 seconds, so the blinking fills the last second.
    if (immortalTime >= kImmortalSeconds - kBlinkSeconds && !std::exchange(blinking, true)) {
        run(blink(kBlinkSeconds, 10));
    }
    if (immortalTime >= kImmortalSeconds) {
        immortal = false;
        immortalTime = 0;
    }
}

void RunnerVod::stepHeight(float dt) {
    // A positive fall speed points down: -300 over 0.02 seconds lifts him by 6.
    float height = y() - fallSpeed * dt;
    // May change the floor height, so it has to come before the comparison with it.
    lookForHole(height);
    // Used for one update and then cleared; the search for a hole does not see it.
    height -= std::exchange(extraDrop, 0.0f);

    if (height < static_cast<float>(floorHeight)) {
        height = static_cast<float>(floorHeight);
        fallSpeed = 0;
        if (isAirborne()) land();
    }
    setY(height);

    if (!feelsGravity()) return;
    // A time scale of 0 means the world stands still, and no fall begins then.
    if (fallSpeed > 0 && state != HeroState::Falling && scheduler().timeScale() != 0) Fall();
    fallSpeed += gravity * dt;
}

void RunnerVod::land() {
    replayQueuedMove();
    if (dead) Death();
}

void RunnerVod::lookForHole(float height) {
    overHole = false;
    // On something walkable that still stands, the hole below does not count, and the floor height
    // stays as it is.
    if (!floor || (walkable && !walkable->isDestroyed())) return;
    const float worldX = getRealPosition().x;
    // Both ends are the same, so a single point decides.
    if (!floor->isOnEmptyFloor({worldX, worldX})) return;
    // Above the ground a hole does not count yet, and he can jump across; at or below it the floor
    // drops to the bottom.
    overHole = height <= kGroundY;
    floorHeight = overHole ? kBottomOfHole : kGroundY;
}

// Relies on the order of HeroState: Entering and Settling must stay ahead of the states with
// gravity.
bool RunnerVod::feelsGravity() const { return state > HeroState::Settling && state != HeroState::MovingBack; }

}  // namespace mippo
