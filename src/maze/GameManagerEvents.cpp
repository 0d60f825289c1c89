/*
 * Carries a level through its turns: the win, death and revive, the opening of the exit, the hints
 * and starting over. Most turns set `halted` or pause the HUD, either of which makes the frame
 * loop return early, and a later call lifts that again. An opened exit goes from openExit through
 * its burst to stopExitAnim, and from there to resumePlay, directly or once a hint is closed.
 */
#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/core/Format.h"
#include "maze/GameManager.h"
#include "maze/Hints.h"
#include "services/Services.h"
#include "ui/GameoverScene.h"
#include "ui/alerts/TutorialAlert.h"

namespace mippo {
namespace {

constexpr float kVanishSeconds = 0.3f;
/// The camera gets to the door first.
constexpr float kExitBurstDelay = 0.5f;
constexpr float kExitBurstSeconds = 2.5f;

}  // namespace

EventParameters GameManager::levelParameters() const {
    return {{"coins", std::to_string(wallet::balance(Currency::Diamonds))}, {"level", std::to_string(level_)}};
}

void GameManager::win() {
    // The frame loop returns early on this, so the win is counted once although `reachedExit`
    // stays set.
    halted = true;
    pauseActors();
    // The pause above covers the mouse too, so his body is woken again for the fade to run.
    mouse->bodySprite->resume();
    mouse->bodySprite->run(fadeOut(kVanishSeconds));

    const bool ateEverything = mouse->smallCheeseEaten == smallCheeseTotal;
    const bool inTime = sceneListener->getRealTime() >= 0;
    // One star for getting out, one for all the small cheese and one for a clock not below zero.
    const int stars = 1 + (ateEverything ? 1 : 0) + (inTime ? 1 : 0);
    // Three stars at 5 cheese per star with a score of 40 pay 55.
    const int reward = stars * utils().cardBonus(Card::CheesePerStar) + sceneListener->getCurrentScore();

    EventParameters parameters = levelParameters();
    parameters["stars"] = std::to_string(stars);
    Utils::sendFlurry("ClassicSuccess", parameters);
    parameters["time"] = std::to_string(sceneListener->getStartTime() - sceneListener->getRealTime());
    // World 1, level 3 becomes kLevelsPerWorld + 2.
    const int timedLevel = Utils::getLevelWorld(level_) * kLevelsPerWorld + Utils::getLevelNum(level_) - 1;
    Utils::sendFlurry(format("ClassicTime%d", timedLevel), parameters);

    sceneListener->showGameOver({.won = true, .stars = stars, .gotLetter = mouse->letterFound, .reward = reward});
    sceneListener->setPauseGui(true);
}

// Death

void GameManager::performDeath() {
    // Several items can kill in the same frame, and `outOfPlay` outlasts the dying itself, so both
    // are checked.
    if (mouse->dying || mouse->outOfPlay) return;
    glideCameraTo(mouse->getPosition());
    mouse->StopRoute();
    for (const auto& chaser : chasers) chaser->mouseIsDeath();
    mouse->mouseIsDeath();
}

void GameManager::checkRevive() {
    Utils::sendFlurry("ClassicRevive", levelParameters());
    sceneListener->closeReviveAlert();
    // This only leaves a request; the frame loop carries it out once the HUD is no longer paused.
    mouse->stunAllChasers = true;
    mouse->Revive();
    mouse->becomeImmortal(false);
    sceneListener->reviveGui();
    sceneListener->setPauseGui(false);
    sceneListener->startTimer();
    glideCameraTo(mouse->getPosition());
}

void GameManager::gotoGameover() {
    // Otherwise the next frame could offer the revive again.
    halted = true;
    Utils::sendFlurry("ClassicGameOver", levelParameters());
    sceneListener->closeReviveAlert();
    sceneListener->showGameOver({});
}

// The exit

void GameManager::openExit() {
    // Stays set until stopExitAnim clears it at the end of the burst.
    halted = true;
    pauseActors();
    playExitAnim();
    sceneListener->setPauseGui(true);
}

void GameManager::playExitAnim() {
    glideCameraTo(exitItem->position());
    Utils::playSound("open.mp3");
    exitItem->switchSprite();

    Sprite& burst = *exitItem->effectSprite;
    // The last run left the burst hidden, faded and enlarged, so all three are set back for a
    // level that is played again.
    burst.setVisible(true);
    burst.setOpacity(255);
    burst.setScale(0.8f);
    // The callback comes after 0.5 + 2.5 = 3 seconds, and play depends on it to go on.
    burst.run(
        sequence(delay(kExitBurstDelay),
                 spawn(rotateBy(kExitBurstSeconds, 1800), scaleTo(kExitBurstSeconds, 1.4f), fadeOut(kExitBurstSeconds)),
                 call([this] { stopExitAnim(); })));
}

void GameManager::stopExitAnim() {
    worldLayer->stopAllActions();
    halted = false;
    exitItem->effectSprite->setVisible(false);
    // In the exit lesson the HUD stays paused, which holds play until closeTutorial calls
    // resumePlay.
    if (!isLesson(hints::kExitLesson)) return resumePlay();

    const std::string text = LocalizedString("0220", "Now get Mippo to the mouse hole!");
    hints::pointLeftAt(*sceneListener->createTutorialAlert(hints::title(), text, "Door_Up_OPEN.png", false), *exitItem);
}

// Hints

void GameManager::showTubeTutorial() {
    // Cleared first, so that no further tube raises the hint again.
    tubeTutorialPending = false;
    halted = true;
    pauseActors();

    const std::string text = LocalizedString("0221", "Tap on the flashing green mouse hole to exit.");
    TutorialAlert& alert = *sceneListener->createTutorialAlert(hints::title(), text, "TubeGreen_Up.png", false);
    hints::moveBox(alert, {120, 0});
    // Points at the lowest tube. The list must not be empty; placeTubes fills it while the hint is
    // pending.
    hints::pointLeftAt(alert,
                       *std::ranges::min(tutorialTubes, {}, [](const Items* tube) { return tube->position().y; }));
}

void GameManager::closeTutorial(bool afterOpening) {
    sceneListener->closeTutorialAlert();
    if (!afterOpening) return resumePlay();
    runAfter(kShadeSeconds, [this] { closeShading(); });
    // Cleared at once, so the frame loop goes past the opening hold while the shade is still up
    // for its 2.5 seconds.
    openingHold = false;
}

void GameManager::resumePlay() {
    halted = false;
    sceneListener->setPauseGui(false);
    sceneListener->resumeGame();
    // The player may have paused meanwhile.
    actorsPausedByHud = sceneListener->getGuiPaused();
    // Set outright, because pauseActors does not touch `actorsPausedByHud` and followHudPause acts
    // only on a change.
    setActorsPaused(actorsPausedByHud);
    glideCameraTo(mouse->getPosition());
}

// Starting over

void GameManager::restartLevel() {
    sceneListener->setPauseGui(false);
    refreshGame();
    glideCameraTo(mouse->getPosition());
}

void GameManager::refreshGame() {
    utils().playLevelMusic(level_, true);
    // A door left open shows its second picture, so only then is it switched back.
    if (!exitItem->mainShown) exitItem->switchSprite();
    sceneListener->refreshGui();
    sceneListener->startTimer();

    const auto sendHome = [this](Actor& actor, const AstarNode& start) {
        const bool isChaser = actor.hasCone;
        actor.refresh();
        actor.mainNode->setPosition(positionOf(start));
        if (isChaser) actor.setRoute(tiledMap->waypoints);
    };
    const auto sendAllHome = [&](const std::vector<Cat*>& list, const TiledMap::Cells& starts) {
        // Chaser i belongs to start i, as placeActorsAndExit added one per start in that order.
        // Neither list may be changed on its own.
        for (std::size_t i = 0; i < list.size(); ++i) sendHome(*list[i], *starts[i]);
    };
    sendAllHome(catFriends, tiledMap->catFriendStarts);
    sendAllHome(robots, tiledMap->robotStarts);
    sendAllHome(ghosts, tiledMap->ghostStarts);
    if (bigCat) sendHome(*bigCat, *tiledMap->bigCatStart);
    sendHome(*mouse, *tiledMap->mouseStart);
    for (const auto& item : items) item->refresh();
}

}  // namespace mippo
