#pragma once

#include <optional>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "framework/math/Path.h"
#include "runner/RunnerGameEvent.h"
#include "runner/RunnerSingleton.h"
#include "runner/hero/FreeHits.h"
#include "runner/hero/HeroAnimations.h"
#include "runner/hero/RunnerVodController.h"

namespace mippo {

class ReviveAlert;
class RunnerBackgroundQelFloor;
struct LevelResult;

enum class HeroState {
    Idle = 0,
    Entering = 1,
    Settling = 2,
    Running = 3,
    Sprinting = 4,
    Jumping = 5,
    Sliding = 6,  ///< Also stumbling, and getting up again.
    Hit = 7,
    Falling = 8,
    MovingBack = 9,
    Recovering = 10,
    /// Set pieces that a hit does not break off, and that end with a landing. No move has one yet.
    Stunt = 11,
    SecondStunt = 12,
    ThirdStunt = 13,
    WalkingOut = 14,
    Dead = 15,  ///< Also coming round.
};

/// The move that was asked for while the hero was busy.
enum class QueuedAction { Run = 3, Sprint = 4, Jump = 5, Slide = 6 };

/// The runner's hero, with Zorv at his heels. He keeps his place while the world scrolls by.
class RunnerVod final : public Node,
                        public RunnerSingleton<RunnerVod>,
                        public RunnerVodController,
                        public RunnerGameEventListener {
public:
    /// Where he runs.
    static constexpr float kRunX = 270;
    static constexpr int kGroundY = 110;
    static constexpr float kUnset = -9999;

    RunnerVod();

    // States and gravity (RunnerVod.cpp)

    /// Any node but a floor strip counts as none.
    void setFloorInstance(Node* node);
    /// Runs in from the left.
    void Start();
    /// The scene calls this before the obstacles are checked, and `postupdate` after.
    void update(float dt) override;
    void OnEventCallback(RunnerGameEvent* event) override;
    /// These hold and release the hero's and the cat's pictures for a lesson's freeze, which only the gesture
    /// `awaited` ends.
    void pauseAll(Gesture awaited);
    void resumeAll();

    bool isRunning() const { return state == HeroState::Running || state == HeroState::Sprinting; }
    bool isAirborne() const { return state == HeroState::Jumping || state == HeroState::Falling; }
    /// Whether his picture overlaps that one, pixel for pixel; also in the dark half of a blink.
    bool touches(Sprite& other);
    /// The size of his picture under the camera's zoom.
    Size getBoundingScaled() const;
    /// In window points.
    Vec2 getRealPosition() const { return toWorld(sprite->position()); }
    bool isCollided() const { return collidedFlag; }
    void _resetFlagCollided() { collidedFlag = false; }
    void collided() {}

    // Moves (RunnerVodMoves.cpp)

    /// Does nothing while he reels from a hit.
    void Run(bool setState);
    void RunFaster();
    /// These three need him to be running.
    void Jump();
    void StrafeDown();
    void Dash();
    void Fall();
    /// Trips him; `StumbleOff` follows by itself.
    void Stumble();
    void StumbleOff();
    /// Drops back towards the cat, blinking, and then goes on with `moveToFront`.
    void moveToBack();
    void moveToFront();
    /// Four strides that gather pace.
    void RunAfterHit();
    /// Puts hero and cat on the ground.
    void fixPos();
    /// The first frame of the animation on another texture than `frame`; -1 when there is none.
    static int getAnimationIndex(const Animation& animation, const SpriteFrame& frame);

    // Gestures (RunnerVodGestures.cpp). One that comes while he is busy is made when he next can.

    void OnSwipeUp() override;
    void OnSwipeDown() override;
    void OnSwipeRight() override;
    void OnSwipeLeft() override {}
    void OnFire(Vec2 start) override;
    void OnDash() override;
    /// Ends a sprint.
    void slowDown(bool setState);
    /// The word over his head that tells a pupil that it is too early.
    void showWait();
    void hideWait() { waitLabel->setVisible(false); }

    // Hits, death and revival (RunnerVodDamage.cpp)

    /// Reads the free hits of the chosen cards.
    void prepareBonusHit() { perkCounters.fill(); }
    /// Takes a life; with `slowWorld` the world stops and picks up speed again.
    void moveToFrontAfterHit(bool slowWorld);
    void moveToNormalPosition() {}
    void Hitted();
    /// Does nothing unless he is running; once `dead` is set it is called again when he is.
    void Death();
    void ShowRevive();
    void Revive();
    void ReviveAndPlay();
    /// For three seconds.
    void becomeImmortal();

    // The end of the run (RunnerVodEndings.cpp). Only the first ending counts.

    /// Loses the run.
    void EndGame();
    /// Leaves on the right, and then goes on with `gotoWinScene`.
    void walkOutSideScreen();
    void gotoWinScene();

    // Tables and the cat (RunnerVodGround.cpp)

    /// Builds the cat, for the caller to add.
    Node* getZorv();
    void postupdate(float dt);

    HeroState state = HeroState::Idle;
    Sprite* sprite = nullptr;
    /// The last tap, in window points.
    Vec2 tapPosition;
    /// His picture's box in the window when an obstacle was last checked against it.
    Rect walkRect{kUnset, kUnset, 1, 1};
    /// The table under him, which the obstacles manager finds.
    RunnerObstacle* walkable = nullptr;
    bool onWalkable = false;
    bool immortal = false;
    bool stumbling = false;
    /// The last life is lost.
    bool dead = false;
    /// Where the revive alert goes.
    Node* alertHost = nullptr;

private:
    /// What a lesson makes of a swipe.
    enum class Gate { Open, Shut, Step };
    enum class CatState { Grounded = 3, Rising = 5, Falling = 8 };

    /// Speeds count downwards.
    static constexpr float kJumpSpeed = -250;
    static constexpr Vec2 kFeetAnchor{0.5f, 0.1f};

    void stepState(float dt);
    void runIn(float dt);
    void settle(float dt);
    void stepImmortality(float dt);
    void stepHeight(float dt);
    void land();
    void lookForHole(float height);
    bool feelsGravity() const;
    bool isInStunt() const { return state >= HeroState::Stunt && state <= HeroState::ThirdStunt; }
    void applyPause();

    void play(const Ref<Action>& action);
    void replayQueuedMove();

    bool passes(Gesture gesture, Gate gate);

    void collideWith(RunnerObstacle* obstacle);
    bool isVulnerable() const;
    void takeHitFrom(RunnerObstacle& obstacle);

    bool closeRun();
    static LevelResult resultOfWin();

    std::optional<float> followWalkable();
    std::optional<float> standOnWalkable();
    std::optional<float> stepOffWalkable();
    void dropWalkable();
    void moveCat(float groundY, float dt);

    const int level_;
    QueuedAction queuedAction = QueuedAction::Run;
    int tutorialStep = 0;
    bool paused = false;
    bool frozen_ = false;
    Gesture awaited_ = Gesture::None;
    bool collidedFlag = false;
    bool ended_ = false;
    frw::math::path<float> runInRamp;

    RunnerBackgroundQelFloor* floor = nullptr;
    int floorHeight = kGroundY;
    bool overHole = false;
    float gravity = 500;
    float fallSpeed = 0;
    /// Taken off his height once, in the next frame.
    float extraDrop = 0;
    /// The height at which he runs on `walkSprite`, once he has landed on it.
    float walkTop = kUnset;
    Node* walkSprite = nullptr;

    FreeHits perkCounters;
    float immortalTime = 0;
    bool blinking = false;
    ReviveAlert* reviveAlert = nullptr;
    Label* waitLabel = nullptr;

    const Ref<Node> zorvNode = make<Node>();
    Sprite* zorvSprite = nullptr;
    CatState zorvState = CatState::Grounded;
    float zorvFallSpeed = 0;
};

}  // namespace mippo
