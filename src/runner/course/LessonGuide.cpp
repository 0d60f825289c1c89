#include "runner/course/LessonGuide.h"

#include "runner/hero/RunnerVod.h"
#include "runner/obstacles/RunnerObstacle.h"
#include "services/Utils.h"
#include "services/text/Localized.h"
#include "ui/ToastAlert.h"

namespace mippo {
namespace {

/// The lessons' texts have consecutive ids, three a level.
constexpr int kFirstText = 200;
constexpr int kTextsPerLesson = 3;
constexpr float kToastY = 530;

bool isTaught(const RunnerObstacle& obstacle) { return !obstacle.IsBonus() && !obstacle.continuesTable(); }

/// One behind the hero is done with when it has left the window; one in front also when he has run into it.
bool isOutOfTheWay(const RunnerObstacle& obstacle, Plane plane) {
    return obstacle.IsDead() || obstacle.worldPosition.x < 0 || (plane == Plane::Front && obstacle.collided);
}

void showToast(int textNumber, Node& host) {
    ToastAlert* toast = ToastAlert::getInstance();
    const std::string text = LocalizedString("0" + std::to_string(textNumber), "Toast failed.");
    if (toast && toast->showToastAlertAtPos(text, true, kToastY, anchor::kTop)) host.addChild(toast, ToastAlert::kZ);
}

}  // namespace

void LessonGuide::introduce(RunnerObstacle& obstacle, int index, Node& host) {
    if (level_ > lesson::kThird || index <= lastIntroduced_ || obstacle.collided || !isTaught(obstacle)) return;
    lastIntroduced_ = index;
    if (introductions_ % 2 == 0) {
        showToast(kFirstText + (level_ - lesson::kFirst) * kTextsPerLesson + introductions_ / 2, host);
    }
    if (level_ == lesson::kThird) RunnerGameEvent::EventShowTut.send(&obstacle);
    ++introductions_;
}

bool LessonGuide::stopBefore(RunnerObstacle& obstacle, Sprite& body, Plane plane, RunnerVod& hero) {
    // Only these two levels have gestures that end a freeze.
    if (level_ != lesson::kFirst && level_ != lesson::kSecond) return false;
    if (!isTaught(obstacle) || utils().isTutorialFreeze()) return false;
    const RunnerObstacle*& last = plane == Plane::Behind ? stoppedBehind_ : stoppedInFront_;
    if (last && (last == &obstacle || !isOutOfTheWay(*last, plane))) return false;

    const float x = obstacle.toWorld(body.position()).x;
    // In a narrow window a wide obstacle reaches the hero before its line, and no step may be left out.
    if (x <= 0 || (x >= stopLine(obstacle, plane) && !hero.touches(body))) return false;
    // Waiting for nothing that the player can do would hold the run for good.
    if (obstacle.passingGesture() == Gesture::None) return false;
    last = &obstacle;
    RunnerGameEvent::EventStopMotion.send(&obstacle);
    return true;
}

/// An x of the window.
float LessonGuide::stopLine(const RunnerObstacle& obstacle, Plane plane) const {
    const bool second = level_ == lesson::kSecond;
    if (plane == Plane::Front) return second ? 670 : 370;
    return second && obstacle.name == "RunnerObstacleWalkableTableStart" ? 470 : 390;
}

bool LessonGuide::acceptsTap() {
    // Only a lesson freezes, and the hero passes a tap on during a freeze only when the run waits for one.
    if (utils().isTutorialFreeze()) {
        RunnerGameEvent::EventResumeMotion.send();
        tapLearnt_ = true;
        return true;
    }
    return level_ != lesson::kFirst || tapLearnt_;
}

}  // namespace mippo
