/*
 * Runs a level frame by frame. Early returns put the opening hold first, then the halt, the HUD
 * pause and the win, and only a frame that passes them all moves the actors and tests the items.
 * Items and the mouse leave their news in fields of the mouse, which later steps read and mostly
 * clear, so that each event is handled once. What was eaten or won is passed on to the HUD.
 */
#include "engine/action/Actions.h"
#include "maze/DepthTag.h"
#include "maze/GameManager.h"
#include "maze/Gui.h"

namespace mippo {
namespace {

// The floor depths lie far below any that a standing thing gets from its height in the room, and
// the dying mouse far above.
constexpr int kPictureZ = -99999;
constexpr int kPathDotZ = -99998;
constexpr int kFloorItemZ = -99997;
constexpr int kDyingMouseZ = 150000;
constexpr float kBarkStunSeconds = 15;

int depthOf(const Node& node) {
    if (node.tag() == kPathDotTag) return kPathDotZ;
    // A thing at y 300 gets -300 and one at y 120 gets -120, so the lower one is drawn in front.
    return node.tag() == kFloorItemTag ? kFloorItemZ : -static_cast<int>(node.y());
}

// The last showing ended faded out and may still be running, so both are undone before the node is
// used again.
void popUp(Node& node, Vec2 where) {
    node.stopAllActions();
    node.setPosition(where);
    node.setOpacity(255);
}

}  // namespace

void GameManager::update(float dt) {
    // Comes before the opening hold, whose return would otherwise leave the first world without
    // its shade.
    if (std::exchange(shadowPending, false)) createShadow(mouse->bodySprite->toWorld(mouse->bodySprite->position()));
    if (openingHold) {
        followHudPause();
        return;
    }
    // Sorted before the halt is checked, so the drawing order is kept up while play stands.
    sortByDepth();
    if (halted) return;
    if (std::exchange(mouse->routeStopped, false)) {
        for (const auto& item : items) item->pathMarked = false;
    }
    if (followHudPause()) return;
    if (mouse->reachedExit) return win();

    feedHud();
    if (mouse->outOfPlay) {
        // From the next frame the pause makes followHudPause return true above, so the alert is
        // not opened again and again.
        sceneListener->setPauseGui(true);
        sceneListener->openReviveAlert();
    }
    if (std::exchange(mouse->stunAllChasers, false)) stunEveryChaser();
    // The exchange yields the old state, so the exit opens only in the frame that completes the
    // count: of 3 big cheeses, the third opens it, and the next frame finds `wasOpen` true.
    const bool wasOpen = std::exchange(mouse->exitOpen, mouse->bigCheeseEaten == bigCheeseTotal);
    if (mouse->exitOpen && !wasOpen) return openExit();

    for (const auto& chaser : chasers) {
        chaser->update(dt, *mouse);
        chaser->placeEdgeIcon();
    }
    mouse->update(dt, *mouse);
    touchItems();
    blinkTubes();
}

void GameManager::sortByDepth() {
    const Node* dyingMouse = mouse->dying || mouse->outOfPlay ? mouse->getMainActor() : nullptr;
    for (const auto& child : worldLayer->children()) {
        child->setZ(child.get() == levelPicture ? kPictureZ
                    : child.get() == dyingMouse ? kDyingMouseZ
                                                : depthOf(*child));
    }
}

bool GameManager::followHudPause() {
    const bool paused = sceneListener->getGuiPaused();
    // Only a change is passed on, so the actors are not paused or resumed afresh in each frame.
    if (std::exchange(actorsPausedByHud, paused) != paused) setActorsPaused(paused);
    return paused;
}

void GameManager::pauseActors() { setActorsPaused(true); }

void GameManager::resumeActors() { setActorsPaused(false); }

void GameManager::setActorsPaused(bool paused) {
    paused ? mouse->Pause() : mouse->Resume();
    for (const auto& chaser : chasers) paused ? chaser->Pause() : chaser->Resume();
    for (const auto& item : items) item->setPaused(paused);
}

void GameManager::feedHud() {
    // A clock and a big cheese taken in one frame share this.
    const Node* picked = std::exchange(mouse->pickedItemNode, nullptr);
    // The HUD still shows the old count here, which tells a cheese from a clock. This must stay
    // ahead of refreshCheese.
    if (picked && sceneListener->getCurrentTolen() != mouse->bigCheeseEaten) {
        flyCheeseToHud(picked->toWorld(picked->position()));
    }
    sceneListener->refreshCheese(mouse->bigCheeseEaten);
    if (mouse->pendingScore != 0) sceneListener->addScore(std::exchange(mouse->pendingScore, 0));
    if (mouse->pendingSeconds != 0) {
        if (picked) showTimeBonus(picked->toWorld(picked->position()));
        sceneListener->addTotalTime(std::exchange(mouse->pendingSeconds, 0));
        sceneListener->stopBlink();
    }
}

void GameManager::flyCheeseToHud(Vec2 from) {
    popUp(*cheeseTakeSprite, from);
    // Every cheese flies to the middle slot: with 5 in the level that is slot 2.
    const Vec2 middleSlot = Gui::slotPosition(cheeseTakeSprite->width(), bigCheeseTotal / 2);
    // The fade fills the last 0.3 seconds of the one-second flight.
    cheeseTakeSprite->run(spawn(moveTo(1, middleSlot), sequence(delay(0.7f), fadeOut(0.3f))));
}

void GameManager::showTimeBonus(Vec2 where) {
    popUp(*timeBonusLabel, where);
    std::vector<Ref<Action>> throb;
    // Six steps take 1.8 seconds and end at normal size, ready for the next showing.
    for (const float scale : {1.5f, 0.7f, 1.5f, 0.7f, 1.5f, 1.0f}) throb.push_back(scaleTo(0.3f, scale));
    timeBonusLabel->run(sequence(sequence(throb), fadeOut(0)));
}

void GameManager::stunEveryChaser() {
    for (const auto& chaser : chasers) {
        chaser->previousPosition = chaser->getPosition();
        chaser->bounceCell = chaser->getPositionTile();
        chaser->hasBeenStunned(kBarkStunSeconds, true);
    }
}

void GameManager::touchItems() {
    for (const auto& item : items) {
        // The item works on a copy, and a copy that comes back cleared means that it wants the
        // hint shown.
        bool stillPending = tubeTutorialPending;
        if (item->update(*mouse, stillPending)) performDeath();
        if (tubeTutorialPending && !stillPending) showTubeTutorial();
        for (const auto& chaser : chasers) item->update(*chaser);
    }
}

void GameManager::blinkTubes() {
    // Yields the code of the frame before, so when the mouse has no tube code any more, one last
    // round still stops the blinking.
    const ObjectCode blinked = std::exchange(blinkingTube, mouse->tubeCode);
    if (blinked == ObjectCode::None && blinkingTube == ObjectCode::None) return;
    for (const auto& item : items) {
        if (!isTube(item->objectCode)) continue;
        item->objectCode == blinkingTube ? item->performBlinkTube() : item->removeBlinkTube();
    }
}

}  // namespace mippo
