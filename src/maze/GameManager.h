#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "maze/OnGameSceneListener.h"
#include "maze/actors/Cat.h"
#include "maze/actors/Mouse.h"
#include "maze/items/Items.h"
#include "services/LevelId.h"
#include "services/java/WrapperX.h"

namespace mippo {

/// One maze level: it builds the room and all in it, runs the rules, and moves the camera.
/// Each group of operations has a source file of its own.
class GameManager : public Layer, public OnActorListener {
public:
    /// A touch that begins this near to Mippo draws his path; any other pans.
    static constexpr float kGrabRange = 100;
    /// How long the shade shows where Mippo is.
    static constexpr float kShadeSeconds = 2.5f;

    // Setting up (GameManagerSetup.cpp)

    /// Builds the stored current level on the scene's layer. False when its files are unusable, which is reported.
    [[nodiscard]] bool loadLevel(Node& scene, OnGameSceneListener& listener);
    /// Makes `worldLayer`, `levelPicture` and `tiledMap`.
    [[nodiscard]] bool loadTexture(Node& scene);
    /// The highest tube of the level that teaches them; null in any other.
    Items* getTutorialTube() const;

    // The cards (GameManagerCards.cpp)

    /// Strikes traps and chasers' starts off the map at random; false when there were fewer than that.
    bool removeRandomEnemyTraps(int count);
    int getChiliBonus() override;
    int getHatBonus() override;
    int getTimeBonus() override;
    int getStunnerBonus() override;
    float getVaseImmortalTime() override;
    void shouldAddCheese() override;
    bool shouldRemoveCat() override;

    // Every frame (GameManagerLoop.cpp)

    void update(float dt) override;
    /// Stop and restart all that moves.
    void pauseActors();
    void resumeActors();

    // The turns that a level takes (GameManagerEvents.cpp)

    /// Mippo starts dying, unless he is already.
    void performDeath();
    /// The revive has been paid for.
    void checkRevive();
    /// The player gives up.
    void gotoGameover();
    void playExitAnim();
    void stopExitAnim();
    /// `afterOpening` is for the hint that a level opens with, rather than one that interrupts play.
    void closeTutorial(bool afterOpening);
    /// Starts over with the same things in the same places.
    void restartLevel();
    void refreshGame();
    void exit() { sceneListener->exitGame(); }

    // Touches, camera and shade (GameManagerView.cpp)

    /// Claims every touch.
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    /// The camera trails Mippo until it is given something else to do.
    void followMouse();
    /// Dims all but a square around Mippo, whose body has its lower-left corner at that window point.
    void createShadow(Vec2 bodyCorner);
    /// Lifts the shade and starts the countdown, once.
    void closeShading();
    static float getDistance(Vec2 a, Vec2 b) { return a.distanceTo(b); }

    OnGameSceneListener* sceneListener = nullptr;
    std::unique_ptr<TiledMap> tiledMap;
    std::unique_ptr<Mouse> mouse;
    /// The cat friends, the robots, the ghosts and then Zorv.
    std::vector<std::unique_ptr<Cat>> chasers;
    std::vector<Cat*> catFriends;
    std::vector<Cat*> robots;
    std::vector<Cat*> ghosts;
    Cat* bigCat = nullptr;
    /// The exit comes last.
    std::vector<std::unique_ptr<Items>> items;
    std::vector<Items*> tutorialTubes;
    Items* exitItem = nullptr;
    int bigCheeseTotal = 0;
    int smallCheeseTotal = 0;

    /// Holds the picture, the items and the actors; the camera moves it.
    Layer* worldLayer = nullptr;
    Sprite* levelPicture = nullptr;
    Node* shading = nullptr;
    /// Flies to the HUD when a big cheese is taken.
    Sprite* cheeseTakeSprite = nullptr;
    Label* timeBonusLabel = nullptr;

    /// The room fits in the window, and there is no `cameraTarget`.
    bool fixedCamera = false;
    Node* cameraTarget = nullptr;
    float cameraMaxX = 0;
    float cameraMaxY = 0;
    bool panning = false;
    bool drawing = false;
    bool touchStartedInTube = false;
    Vec2 lastPanPoint;

    /// The opening hint of a first-world level has not been closed yet.
    bool openingHold = false;
    bool shadowPending = false;
    bool tubeTutorialPending = false;
    bool actorsPausedByHud = false;
    /// Play stands for the win, the opening exit or a hint.
    bool halted = false;
    ObjectCode blinkingTube = ObjectCode::None;
    // How many more stuns the cards reward.
    int oneScoreStuns = 0;
    int twoScoreStuns = 0;
    int catRemovals = 0;

private:
    bool isFirstWorld() const;
    bool isLesson(int levelNumber) const;
    Vec2 positionOf(const AstarNode& node) const { return tiledMap->centreOf(node.cell()); }
    Items& addItem(const AstarNode& node, std::string_view frameName);
    void placeItems(std::span<AstarNode* const> nodes);
    void placeTubes();
    void placeTraps();
    void placeExit();
    Cat& addChaser(Node& scene, ChaserKind kind, const AstarNode& start);
    void placeActorsAndExit(Node& scene);
    void placeMouse();
    void addOverlays(Node& scene);

    void applySetupCards();
    std::size_t trapsToPlace() const;
    static int chaserSpeedPercent(ChaserKind kind);
    static int mouseSpeedPercent();

    void sortByDepth();
    /// Returns whether the HUD is paused.
    bool followHudPause();
    void setActorsPaused(bool paused);
    void feedHud();
    void flyCheeseToHud(Vec2 from);
    void showTimeBonus(Vec2 where);
    void stunEveryChaser();
    void touchItems();
    void blinkTubes();

    void win();
    void openExit();
    void showTubeTutorial();
    void resumePlay();
    EventParameters levelParameters() const;

    void setUpCamera();
    void followWithCamera(Node& node);
    void glideCameraTo(Vec2 position);
    bool takesTouches() const;

    LevelId level_ = 0;
};

}  // namespace mippo
