#pragma once

#include <memory>

#include "engine/scene/Layer.h"
#include "runner/RunnerGameEvent.h"
#include "runner/hud/HintHand.h"
#include "services/PausableLevel.h"
#include "services/SheetKind.h"

namespace mippo {

class RunnerObstacleSwitchFire;
class RunnerObstaclesManager;
class RunnerVod;

/// A runner level: it builds the run for the stored current level, steps its parts in order, and answers the events
/// that concern the whole screen. The runner's data must have been started first.
class RunnerScene final : public Layer, public PausableLevel, public RunnerGameEventListener {
public:
    static Ref<Scene> createScene() { return make<Scene>(make<RunnerScene>()); }
    /// The sheets of a level's run, which follow from its theme.
    static SheetKind sheetsOfLevel(int levelIndex);
    RunnerScene();
    ~RunnerScene() override;

    /// Sets the scenery moving.
    static void start();
    /// The sprint's extra speed, on and off.
    static void incrementGameSpeed();
    static void reduceGameSpeed();

    void update(float dt) override;
    void OnEventCallback(RunnerGameEvent* event) override;
    bool showsPauseAlert() const override;
    void pauseForBackground() override;

private:
    void buildWorld(int theme);
    void leaveRun();
    void onBackKey();
    void togglePause();
    void zoomTo(float zoom);
    /// The gesture that the hand shows for the obstacle, and that ends a freeze for it.
    static Gesture gestureFor(const RunnerObstacle* obstacle);
    /// Shows the move that gets the hero past the obstacle.
    void showHint(const RunnerObstacle* obstacle, HintHand::Showing showing);
    /// Holds the run for a lesson until the gesture `awaited` is made.
    void freeze(Gesture awaited);
    void unfreeze();
    static void endGame();

    /// The scene that the runner's singletons belong to.
    static inline RunnerScene* current_ = nullptr;

    /// Holds all that scrolls; its scale is the camera's zoom.
    Layer* zoomLayer_ = nullptr;
    RunnerObstaclesManager* obstacles_ = nullptr;
    RunnerVod* hero_ = nullptr;
    std::unique_ptr<RunnerObstacleSwitchFire> missile_;
    HintHand* hintHand_ = nullptr;
    bool gamePaused_ = false;
    /// Waiting for a lesson's gesture. The layer itself is not paused, so that the back key still works.
    bool frozen_ = false;
};

}  // namespace mippo
