// What a touch does to the hero: pickups, free hits, stumbles, lost lives, death and revival.

#include "engine/action/Actions.h"
#include "runner/data/RunnerGameData.h"
#include "runner/hero/RunnerVod.h"
#include "runner/hud/RunnerGuiManager.h"
#include "runner/obstacles/RunnerObstacle.h"
#include "services/Utils.h"
#include "ui/alerts/ReviveAlert.h"

namespace mippo {
namespace {

/// A hit that does no harm breaks whatever can be broken.
void shrugOff(RunnerObstacle& obstacle) {
    if (!obstacle.destructible) return;
    obstacle.Hit();
    if (!obstacle.staysAfterHit) obstacle._destroy();
}

}  // namespace

void RunnerVod::collideWith(RunnerObstacle* obstacle) {
    if (dead || state == HeroState::WalkingOut) return;

    const bool isMissile = obstacle == nullptr;
    if (isMissile) {
        if (perkCounters.spendOnMissile() || !isVulnerable()) return;
        moveToFrontAfterHit(false);
        RunnerGameEvent::EventVodHitted.send();
    } else if (obstacle->IsBonus()) {
        // Comes ahead of the checks for free hits and immortality, so he also collects in the
        // first lessons and while he blinks.
        RunnerGameEvent::EventTookBonus.send(obstacle);
        obstacle->Hit();
    } else if (perkCounters.spendOn(obstacle->type) || !isVulnerable()) {
        shrugOff(*obstacle);
    } else if (obstacle->obstacleClass == ObstacleClass::Stumble) {
        Stumble();
    } else {
        takeHitFrom(*obstacle);
    }
}

bool RunnerVod::isVulnerable() const { return level_ > lesson::kSecond && !immortal; }

void RunnerVod::takeHitFrom(RunnerObstacle& obstacle) {
    // With two lives left he drops to one and recovers; with one left the world stops and he dies.
    if (isInStunt() || runnerHud().getLives() > 1) {
        moveToFrontAfterHit(!obstacle.walkable);
        RunnerGameEvent::EventVodHitted.send(&obstacle);
    } else {
        runnerHud().addLives(-1);
        runnerData().Stop();
        // Set before `Death`, which returns at once when he is not running. From here on
        // `collideWith` ignores further touches and no swipe starts a move, even if the dying
        // itself has to wait.
        dead = true;
        Death();
    }
    Utils::playSound("sfx_st1hitperso.mp3");
}

void RunnerVod::moveToFrontAfterHit(bool slowWorld) {
    // A second hit while he recovers takes no further life.
    if (state == HeroState::Recovering) return;
    stopAllActions();
    Hitted();
    // Tested before the life is taken, so a hit at the full count stays silent and one below it
    // sounds the alarm.
    if (runnerHud().getLives() < kRunnerLives) Utils::playSound("sfx_alarm.mp3");
    runnerHud().addLives(-1);
    if (slowWorld) {
        // At once: a frame later it could restart a world that a second, fatal hit has stopped meanwhile.
        runnerData().SetSlowMotion(runnerData().GetParameterFloat("game_time_to_restore_after_hit"));
        runAfter(0.25f, [this] { moveToNormalPosition(); });
    }
    state = HeroState::Recovering;
}

void RunnerVod::Hitted() {
    if (!isInStunt()) {
        RunnerGameEvent::EventZoomIn.send();
        play(heroAnimation(HeroMove::Hit));
    }
    state = HeroState::Hit;
}

void RunnerVod::Death() {
    if (!isRunning()) return;
    stopAllActions();
    RunnerGameEvent::EventZoomIn.send();
    // The alert hangs on the end of the picture's own action: another `play` before then would
    // stop the sequence, and the alert would not come.
    play(sequence(heroAnimation(HeroMove::Die), delay(1), call([this] { ShowRevive(); })));
    run(moveBy(0.25f, {-10, -5}));
    state = HeroState::Dead;
}

void RunnerVod::ShowRevive() {
    const auto alert =
        ReviveAlert::createReviveAlert([this](ReviveAlert&) { Revive(); }, [this](ReviveAlert&) { EndGame(); });
    reviveAlert = alertHost->addChild(alert, GenericAlert::kZ);
}

void RunnerVod::Revive() {
    // The pointer is cleared as the alert goes, so a later call does not reach for an alert that
    // has been removed.
    if (reviveAlert) std::exchange(reviveAlert, nullptr)->removeFromParent();
    stopAllActions();
    // `dead` stays true until `ReviveAndPlay`, so nothing can hit him while he gets up.
    play(sequence(heroAnimation(HeroMove::Revive), delay(0.2f), call([this] { ReviveAndPlay(); })));
    run(moveTo(2, {kRunX, y()}));
    state = HeroState::Dead;
}

void RunnerVod::ReviveAndPlay() {
    runnerHud().addLives(1);
    dead = false;
    runnerData().Reset();
    // Gets past the guard in `Run` because `Revive` has left the state at Dead, not at Hit or
    // Recovering.
    Run(true);
    becomeImmortal();
}

// A call while he is still immortal starts the time again from zero and does not add to it.
void RunnerVod::becomeImmortal() {
    blinking = false;
    immortalTime = 0;
    immortal = true;
}

}  // namespace mippo
