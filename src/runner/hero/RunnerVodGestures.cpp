// What the hero makes of the player's gestures. The first two lessons take only the gesture that they are teaching,
// and only once the run has stopped for it; while it waits, the run goes on with the gesture that gets him past the
// obstacle that it stopped for, and with no other.

#include "engine/action/Actions.h"
#include "engine/scene/Stage.h"
#include "runner/RunnerLevel.h"
#include "runner/hero/RunnerVod.h"
#include "services/Utils.h"

namespace mippo {
namespace {

constexpr float kSprintSeconds = 1.2f;

/// The values of `tutorialStep` during which a lesson teaches one gesture.
struct Steps {
    int first;
    int last;

    bool contains(int step) const { return step >= first && step <= last; }
};

constexpr Steps kJumpSteps{0, 1}, kSlideSteps{2, 3}, kTapSteps{4, 5};
constexpr Steps kSprintSteps{0, 1}, kSecondJumpSteps{2, 5};

}  // namespace

bool RunnerVod::passes(Gesture gesture, Gate gate) {
    if (utils().isTutorialFreeze()) {
        if (gesture != awaited_) return false;
        RunnerGameEvent::EventResumeMotion.send();
        ++tutorialStep;
        return true;
    }
    if (gate == Gate::Step) showWait();
    return gate == Gate::Open;
}

void RunnerVod::OnSwipeUp() {
    Gate gate = Gate::Open;
    if (level_ == lesson::kFirst) gate = kJumpSteps.contains(tutorialStep) ? Gate::Step : Gate::Shut;
    if (level_ == lesson::kSecond && tutorialStep <= kSecondJumpSteps.last) {
        gate = kSecondJumpSteps.contains(tutorialStep) ? Gate::Step : Gate::Shut;
    }
    if (!passes(Gesture::SwipeUp, gate)) return;

    if (!isRunning()) {
        queuedAction = QueuedAction::Jump;
    } else if (!dead) {
        Jump();
    }
}

void RunnerVod::OnSwipeDown() {
    Gate gate = level_ == lesson::kSecond ? Gate::Shut : Gate::Open;
    if (level_ == lesson::kFirst) gate = kSlideSteps.contains(tutorialStep) ? Gate::Step : Gate::Shut;
    if (!passes(Gesture::SwipeDown, gate)) return;

    if (!isRunning()) {
        queuedAction = QueuedAction::Slide;
    } else if (!dead) {
        StrafeDown();
    }
}

void RunnerVod::OnSwipeRight() {
    Gate gate = level_ == lesson::kFirst ? Gate::Shut : Gate::Open;
    // Between the last sprint and the first jump he may sprint as he likes.
    if (level_ == lesson::kSecond && tutorialStep != kSecondJumpSteps.first) {
        gate = kSprintSteps.contains(tutorialStep) ? Gate::Step : Gate::Shut;
    }
    if (!passes(Gesture::SwipeRight, gate)) return;

    if (state != HeroState::Running) {
        queuedAction = QueuedAction::Sprint;
    } else if (!dead) {
        RunFaster();
        RunnerGameEvent::EventZoomOut.send();
        runAfter(kSprintSeconds, [this] { slowDown(true); });
    }
}

void RunnerVod::OnFire(Vec2 start) {
    if (utils().isTutorialFreeze()) {
        // The obstacles manager ends the freeze when the tap breaks something.
        if (awaited_ != Gesture::Tap) return;
    } else if (level_ == lesson::kSecond) {
        return;
    } else if (level_ == lesson::kFirst) {
        if (tutorialStep < kTapSteps.first) return;
        if (kTapSteps.contains(tutorialStep) && state == HeroState::Running) return showWait();
    }
    tapPosition = {start.x, windowSize().height - start.y};
    RunnerGameEvent::EventClicked.send();
}

void RunnerVod::OnDash() {
    if (state != HeroState::WalkingOut && !dead) Dash();
}

void RunnerVod::slowDown(bool /*setState*/) {
    if (state == HeroState::Sprinting) Run(true);
    RunnerGameEvent::EventZoomIn.send();
}

void RunnerVod::showWait() {
    if (waitLabel->isVisible() && waitLabel->opacity() == 255) return;
    waitLabel->setVisible(true);
    waitLabel->stopAllActions();
    waitLabel->run(sequence(fadeIn(0.15f), delay(1.75f), fadeOut(0.15f)));
}

}  // namespace mippo
