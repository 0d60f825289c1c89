/*
 * Builds a run, steps it and takes it down. The constructor fills the shared singletons and, after
 * a short delay, sends the event that starts the hero; from then on the parts speak through
 * events, which `OnEventCallback` turns into zoom, speed, hints, freezes and pauses. Two separate
 * flags, one for the player's pause and one for a lesson's freeze, hold back `update`. The
 * singletons belong to one scene at a time, the one in `current_`, and `leaveRun` gives them up.
 */
#include "runner/RunnerScene.h"

#include "engine/Engine.h"
#include "runner/Pausing.h"
#include "runner/RunnerSceneInputs.h"
#include "runner/course/RunnerObstaclesManager.h"
#include "runner/hero/RunnerAnimationCache.h"
#include "runner/hero/RunnerVod.h"
#include "runner/hud/RunnerGuiManager.h"
#include "runner/obstacles/RunnerObstacleSwitch.h"
#include "runner/scenery/RunnerBackgroundManager.h"
#include "services/Counters.h"
#include "services/Services.h"
#include "ui/ToastAlert.h"
#include "ui/alerts/PauseAlert.h"

namespace mippo {
namespace {

using Event = RunnerGameEvent;

constexpr float kSecondsBeforeStart = 1;
constexpr float kZoomSeconds = 0.35f;
constexpr int kForegroundZ = 300;
// Indexed by the number of a `RunnerTheme`, so the order must follow that enum.
constexpr SheetKind kSheetsByTheme[] = {SheetKind::RunnerZorv, SheetKind::RunnerGarden, SheetKind::RunnerMippo};

Ref<Layer> layerWith(Node* child) {
    auto layer = make<Layer>();
    layer->addChild(child);
    return layer;
}

// Reaches every depth, while `setPausedWithChildren` stops at the direct children.
void pauseTree(Node& node) {
    node.pause();
    for (const auto& child : node.children()) pauseTree(*child);
}

}  // namespace

SheetKind RunnerScene::sheetsOfLevel(int levelIndex) {
    return kSheetsByTheme[static_cast<int>(themeOfLevel(levelIndex))];
}

RunnerScene::RunnerScene() {
    // An earlier run may still be on stage, about to be covered by this one.
    if (current_) current_->leaveRun();
    // Set only after the earlier run has left, because `leaveRun` clears it.
    current_ = this;
    runnerData().Reset();
    utils().setTutorialFreeze(false);

    const int theme = static_cast<int>(themeOfLevel(runnerLevelIndex()));
    // `runnerThemeIndex` reads this value back, so it is stored before the world is built.
    Utils::setCurrentLevel(theme);
    utils().updateTextures(kSheetsByTheme[theme]);
    buildWorld(theme);
    addChild(make<RunnerSceneInputs>());
    RunnerGuiManager::initialize();
    addChild(RunnerGuiManager::getInstance());
    ToastAlert::initialize();
    ToastAlert::getInstance()->showing = false;

    run(sequence(delay(kSecondsBeforeStart), call(start), call([] { Event::EventStartGame.send(); })));
    listenToBackKey([this] { onBackKey(); });
    scheduleUpdate();
    subscribeTo({Event::EventStartObstacles, Event::EventPauseGame, Event::EventEndGame, Event::EventIncrementGameSpeed,
                 Event::EventZoomIn, Event::EventZoomOut, Event::EventLaunchMissile, Event::EventSlowMotion,
                 Event::EventShowTut, Event::EventStopMotion, Event::EventResumeMotion});
}

RunnerScene::~RunnerScene() {
    // A scene that a newer one has replaced has already left. Leaving again would destroy the
    // singletons that the newer scene is using.
    if (current_ == this) leaveRun();
}

void RunnerScene::buildWorld(int theme) {
    zoomLayer_ = addChild(make<Layer>());
    zoomLayer_->setScale(kRunZoom);

    RunnerBackgroundManager::initialize();
    // The scenery comes first because the hero takes his floor from it below.
    RunnerBackgroundBase* scenery = zoomLayer_->addChild(RunnerBackgroundManager::getInstance()->createByIndex(theme));

    obstacles_ = zoomLayer_->addChild(make<RunnerObstaclesManager>());
    obstacles_->scene = this;
    obstacles_->enabled = true;

    RunnerAnimationCache::initialize();
    RunnerVod::initialize();
    hero_ = RunnerVod::getInstance();
    hero_->setFloorInstance(scenery->getNodeByTag(runner_tag::kFloor));
    hero_->alertHost = this;
    zoomLayer_->addChild(layerWith(hero_));
    zoomLayer_->addChild(layerWith(hero_->getZorv()));

    zoomLayer_->addChild(obstacles_->frontLayer);
    zoomLayer_->addChild(scenery->foreground, kForegroundZ);
    missile_ = std::make_unique<RunnerObstacleSwitchFire>(*zoomLayer_);
}

void RunnerScene::leaveRun() {
    // The toast outlives this scene, and must not stay paused with it.
    if (ToastAlert* toast = childOfType<ToastAlert>()) {
        toast->resume();
        toast->toastOut();
    }
    // The scene may stay on stage for a while, and `update` uses the singletons that are dropped
    // below, so everything is paused first.
    pauseTree(*this);
    Event::RemoveListeners(this);
    utils().setTutorialFreeze(false);

    RunnerBackgroundManager::getInstance()->onDestroy();
    RunnerBackgroundManager::finalize();
    // The HUD and the hero are nodes in this scene's tree. Only the shared reference is dropped
    // here, and the tree keeps them until it goes itself.
    RunnerGuiManager::null();
    RunnerVod::null();
    RunnerAnimationCache::getInstance()->Free();
    RunnerAnimationCache::finalize();
    current_ = nullptr;
}

void RunnerScene::start() {
    // The manager is null once a run has been left.
    if (auto* scenery = RunnerBackgroundManager::getInstance()) scenery->getBackground()->enable();
}

void RunnerScene::incrementGameSpeed() {
    // The extra speed is set, not added, so repeated events do not pile it up and a single 0 takes
    // it all away.
    runnerData().setIncrementSpeed(runnerData().GetParameterFloat("runner_increment_speed_after_value"));
}

void RunnerScene::reduceGameSpeed() { runnerData().setIncrementSpeed(0); }

void RunnerScene::update(float dt) {
    // A pause stops the children but not this layer, so the step has to check for itself.
    if (gamePaused_ || frozen_) return;
    RunnerBackgroundManager::getInstance()->update(dt);
    // The hero is stepped on both sides of the obstacles, so that `postupdate` works with where
    // they stand in this frame.
    hero_->update(dt);
    obstacles_->update(dt);
    hero_->postupdate(dt);
    runnerHud().update(dt);
    missile_->OnUpdate(dt);
}

void RunnerScene::OnEventCallback(RunnerGameEvent* event) {
    if (event == &Event::EventStartObstacles) {
        obstacles_->started = true;
    } else if (event == &Event::EventIncrementGameSpeed) {
        incrementGameSpeed();
    } else if (event == &Event::EventZoomOut) {
        zoomTo(kSprintZoom);
        incrementGameSpeed();
    } else if (event == &Event::EventZoomIn) {
        zoomTo(kRunZoom);
        reduceGameSpeed();
    } else if (event == &Event::EventLaunchMissile) {
        missile_->OnPrepare(0);
    } else if (event == &Event::EventShowTut) {
        showHint(event->obstacle(), HintHand::Showing::Once);
    } else if (event == &Event::EventStopMotion) {
        showHint(event->obstacle(), HintHand::Showing::UntilDismissed);
        // The gesture is read while the event still carries its obstacle; `send` clears the
        // pointers after the last callback.
        freeze(gestureFor(event->obstacle()));
    } else if (event == &Event::EventResumeMotion) {
        unfreeze();
        if (hintHand_) hintHand_->dismiss();
    } else if (event == &Event::EventPauseGame) {
        togglePause();
    } else if (event == &Event::EventEndGame) {
        endGame();
    }
}

void RunnerScene::zoomTo(float zoom) {
    // The scenery gets the final scale at once, while the layer takes 0.35 seconds to reach it.
    // Stopping the layer's actions keeps a zoom that is still running from pulling against the new
    // one.
    RunnerBackgroundManager::getInstance()->boundingScale = zoom;
    zoomLayer_->stopAllActions();
    zoomLayer_->run(scaleTo(kZoomSeconds, zoom));
}

Gesture RunnerScene::gestureFor(const RunnerObstacle* obstacle) {
    return obstacle ? obstacle->passingGesture() : Gesture::None;
}

void RunnerScene::showHint(const RunnerObstacle* obstacle, HintHand::Showing showing) {
    if (!hintHand_) hintHand_ = addChild(make<HintHand>());
    // From level 10 on no hint is shown, even if an event asks for one.
    if (runnerLevelIndex() > lesson::kThird) return;
    hero_->hideWait();
    hintHand_->demonstrate(obstacle, showing);
}

void RunnerScene::freeze(Gesture awaited) {
    frozen_ = true;
    // `frozen_` stops the steps here. The shared flag tells `LessonGuide` not to stop the run
    // again, and to take the next tap as the one awaited.
    utils().setTutorialFreeze(true);
    hero_->pauseAll(awaited);
}

void RunnerScene::unfreeze() {
    frozen_ = false;
    utils().setTutorialFreeze(false);
    hero_->resumeAll();
}

void RunnerScene::togglePause() {
    gamePaused_ = !gamePaused_;
    for (const auto& child : children()) {
        // An earlier pause alert must be left to slide out.
        if (!dynamic_cast<PauseAlert*>(child.get())) setPaused(*child, gamePaused_);
    }
    // Added after the loop, so that the new alert is not paused along with the other children.
    if (gamePaused_) addChild(PauseAlert::createPauseAlert(), GenericAlert::kTopZ);
}

void RunnerScene::onBackKey() {
    // The first press pauses; the next closes the alert. While an alert is not found on the scene,
    // a press does nothing.
    if (!gamePaused_) return Event::EventPauseGame.send();
    if (PauseAlert* alert = PauseAlert::shownOn(*this)) alert->closeAlert(CloseReason::Outside);
}

bool RunnerScene::showsPauseAlert() const { return PauseAlert::shownOn(*this) != nullptr; }

void RunnerScene::pauseForBackground() {
    // The event toggles, so sending it during a pause would resume the game.
    if (!gamePaused_) Event::EventPauseGame.send();
}

void RunnerScene::endGame() {
    utils().playMusic(sounds::kMenuMusic, true);
    addToCount(keys::kRunnerLevel, 1);
    // The menu's sheets are brought in before the menu is shown.
    utils().updateTextures(SheetKind::Menus);
    routes::showMenu();
}

}  // namespace mippo
