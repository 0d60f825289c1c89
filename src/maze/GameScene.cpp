/*
 * Builds the screen of a level and carries events between the player, the level manager and the
 * HUD. `createScene` stores the level; `init` reads it back, loads the maze and then builds the
 * HUD from what was loaded. Touches and the restart event go to the manager, and the back key goes
 * to the HUD or its pause alert. The manager calls back through the listener methods, which
 * forward to the HUD or open and close alerts.
 */
#include "maze/GameScene.h"

#include "engine/scene/Stage.h"
#include "maze/Hints.h"
#include "services/Services.h"
#include "ui/GameoverScene.h"
#include "ui/alerts/PauseAlert.h"
#include "ui/alerts/ReviveAlert.h"
#include "ui/alerts/TutorialAlert.h"

namespace mippo {
namespace {

int timeLimit(int world) {
    switch (world) {
        case 1: return 300;
        case 3: return 180;
        default: return 240;
    }
}

void dismiss(GenericAlert* alert) {
    if (!alert) return;
    utils().lastClickTime = 0;
    alert->closeAlert(CloseReason::Cross);
}

}  // namespace

Ref<Scene> GameScene::createScene(LevelId level) {
    // `init` takes no argument and learns the level from the store, so this comes first.
    store.save(keys::kCurLevel, level);
    const auto layer = make<GameScene>();
    if (!layer->init()) return nullptr;
    return make<Scene>(layer);
}

bool GameScene::init() {
    gameManager = addChild(make<GameManager>());
    if (!gameManager->loadLevel(*this, *this)) return false;

    const LevelId level = store.get(keys::kCurLevel);
    gui.init(*this, gameManager->bigCheeseTotal, timeLimit(Utils::getLevelWorld(level)));
    // Adds to `timeLeft` alone; `startTime` keeps the world's limit.
    addTotalTime(utils().cardBonus(Card::ExtraTime));
    // `closeShading` turns the button on again through `setPauseGui(false)`.
    gui.pauseMenu->setEnabled(false);
    if (gameManager->openingHold) {
        showOpeningHint(Utils::getLevelNum(level));
    } else {
        // Grabbing Mippo can lift the shade sooner, and then this call does nothing.
        runAfter(GameManager::kShadeSeconds, [this] { gameManager->closeShading(); });
    }
    listenToPlayer();
    return true;
}

void GameScene::listenToPlayer() {
    listenToTouches({.began = [this](const Touch& touch) { return gameManager->onTouchBegan(touch); },
                     .moved = [this](const Touch& touch) { gameManager->onTouchMoved(touch); },
                     .ended = [this](const Touch& touch) { gameManager->onTouchEnded(touch); }});
    listenToKeys([this](Key key) { onKeyReleased(key); });
    listenTo(events::kRestartGame, [this] { gameManager->restartLevel(); });
}

void GameScene::onKeyReleased(Key key) {
    if (key != Key::Back) return;
    PauseAlert* alert = PauseAlert::shownOn(*this);
    alert ? alert->closeAlert(PauseAlert::Button::Continue) : gui.pause();
}

bool GameScene::showsPauseAlert() const { return PauseAlert::shownOn(*this) != nullptr; }

// Alerts

void GameScene::showOpeningHint(int levelNumber) {
    const auto alert =
        prepareTutorialAlert(hints::title(), hints::openingText(levelNumber), hints::openingPicture(levelNumber), true);
    addChild(alert, GenericAlert::kZ);
    if (levelNumber != hints::kTubeLesson) return;
    hints::moveBox(*alert, {0, -100});
    // Comes after `addChild`, so that the alert's place on the screen counts when the tube's
    // position is converted.
    if (const Items* tube = gameManager->getTutorialTube()) hints::pointUpAt(*alert, *tube);
}

Ref<TutorialAlert> GameScene::prepareTutorialAlert(std::string_view title, std::string_view text,
                                                   const Ref<Node>& picture, bool afterOpening) {
    auto alert = TutorialAlert::createTutorialAlert(title, text, picture);
    tutorialAlert = alert;
    // The lambda keeps a plain pointer, because a `Ref` held by the alert's own handler would keep
    // the alert alive. It does not read the member, which `closeTutorialAlert` empties. A second
    // tap during closing is ignored.
    alert->bindCloseControls([this, afterOpening, shown = tutorialAlert] {
        if (!shown->isClosing()) gameManager->closeTutorial(afterOpening);
    });
    return alert;
}

TutorialAlert* GameScene::createTutorialAlert(std::string_view title, std::string_view text,
                                              std::string_view pictureFrame, bool afterOpening) {
    return addChild(prepareTutorialAlert(title, text, make<Sprite>(pictureFrame), afterOpening), GenericAlert::kZ);
}

// The pointer is emptied before the alert closes, so a repeated call finds null and `dismiss`
// returns.
void GameScene::closeTutorialAlert() { dismiss(std::exchange(tutorialAlert, nullptr)); }

void GameScene::openReviveAlert() {
    if (reviveAlert) return;
    reviveAlert = addChild(ReviveAlert::createReviveAlert([this](ReviveAlert&) { gameManager->checkRevive(); },
                                                          [this](ReviveAlert&) { gameManager->gotoGameover(); }),
                           GenericAlert::kZ);
}

void GameScene::closeReviveAlert() { dismiss(std::exchange(reviveAlert, nullptr)); }

// Leaving

void GameScene::exitGame() { routes::showMenu(); }

void GameScene::showGameOver(const LevelResult& result) {
    stage().replace(GameoverScene::createScene(result), moveInFromRight());
}

}  // namespace mippo
