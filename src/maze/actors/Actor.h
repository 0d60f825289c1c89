#pragma once

#include <deque>
#include <optional>

#include "engine/scene/Sprite.h"
#include "maze/actors/ActorAnimations.h"
#include "maze/actors/ConeView.h"
#include "maze/actors/Directions.h"
#include "maze/actors/OnActorListener.h"
#include "maze/path/PngPath.h"

namespace mippo {

enum class ChaserKind { BigCat = 0, CatFriend = 1, Robot = 2, Ghost = 3 };
/// A revive counts as a hat.
enum class Immortality { None = 0, Hat = 1, AfterHiding = 2 };

/// All of an actor that a restart forgets. Times are in seconds and angles in degrees.
struct ActorState {
    // Walking
    bool moving = false;
    /// Unset while the actor stands.
    std::optional<Vec2> targetPoint;
    std::optional<Vec2> previousPosition;
    int animationId = anim::kNone;
    /// For a chaser, Mippo; for Mippo, the one chaser that is after him.
    Actor* other = nullptr;
    /// A chaser has Mippo, or Mippo has been caught.
    bool catching = false;
    bool dying = false;
    /// Mippo waits to be revived, or a chaser has been removed.
    bool outOfPlay = false;

    // A chaser
    bool hasCone = false;
    std::optional<ConeView> cone;
    std::vector<Waypoint*> route;
    Waypoint* previousWaypoint = nullptr;
    bool chasing = false;
    /// It has given up a chase, and gets its breath back.
    bool waiting = false;
    /// Also while `waiting`.
    bool stunned = false;
    bool lookingAround = false;
    /// Where the next search starts, in place of the actor's position.
    std::optional<Vec2> searchOrigin;
    std::optional<GridCell> nextCell;
    /// Mippo's cell at the last search.
    std::optional<GridCell> chaseCell;
    /// It crouches before a jump; `jumping` is already set.
    bool jumpRequested = false;
    bool jumping = false;
    float jumpWindup = 0;
    std::optional<Vec2> jumpStart;
    bool bounceRecorded = false;
    /// Where a wall or a hole last stunned it, while that is near.
    std::optional<Vec2> lastImpact;

    // What Mippo has found; the level manager collects it.
    int bigCheeseEaten = 0;
    int smallCheeseEaten = 0;
    int pendingScore = 0;
    int pendingSeconds = 0;
    /// The picture of the last clock or big cheese.
    Node* pickedItemNode = nullptr;
    bool letterFound = false;
    bool stunAllChasers = false;
    bool exitOpen = false;
    bool reachedExit = false;

    // What items have done to Mippo
    Immortality immortalMode = Immortality::None;
    float immortalTimer = 0;
    int opacity = 255;
    bool faster = false;
    float pepperTimer = 0;
    bool hidden = false;
    /// The id of the item that he hides in, or of the tube that he has just come out of until that stroke ends; or -1.
    int hideoutId = -1;
    /// He left a hideout a moment ago, and will not slip back in yet.
    bool leftHideout = false;
    float hideTimer = 0;
    /// The colour of tube that he is in.
    ObjectCode tubeCode = ObjectCode::None;
    bool inOil = false;
    float oilTimer = 0;
    float oilSpeed = 0;
    bool onSlowFloor = false;

    // Mippo's drawn path
    PngPath* currentDot = nullptr;
    /// The segment whose dots he is eating up.
    PngPath* lastDot = nullptr;
    /// Tells the level manager to clear the items' path marks.
    bool routeStopped = false;
};

/// Whoever walks in a maze: Mippo (`Mouse`) or a chaser (`Cat`). Each group of operations has a source file of its own.
/// Timed steps run as actions of `mainNode` or `bodySprite`, so a new state cancels an old one by stopping those.
class Actor : public ActorState {
public:
    // Points, and points a second
    static constexpr float kPounceRange = 75;
    /// A chaser is not stunned twice within this of one spot.
    static constexpr float kImpactRange = 64;
    static constexpr int kJumpSpeed = 220;
    // Seconds
    static constexpr float kWindupSeconds = 0.2f;
    static constexpr float kCrashStunSeconds = 10;
    static constexpr float kHatSeconds = 15;
    static constexpr int kDotPoolSize = 300;
    /// For `isInOil`.
    static constexpr int kAnyAngle = -1;

    Actor() = default;
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;
    virtual ~Actor() = default;

    // Nodes and animations (Actor.cpp)

    /// Makes the body and, unless its name is empty, the shadow.
    void createActor(std::string_view bodyFrame, std::string_view shadowFrame);
    Node* getMainActor() const { return mainNode; }
    Vec2 getPosition() const { return mainNode->position(); }
    GridCell getPositionTile() const { return map->cellAt(getPosition()); }
    void setCurrentMap(TiledMap* levelMap) { map = levelMap; }
    virtual void Pause();
    virtual void Resume();
    /// Lets go of the nodes and animations.
    virtual void onDestroy();
    /// Files the frames from `from` up to, but without, `to`. With one digit, frame 1 stands four times as long.
    void LoadAnim(const std::string& prefix, int loops, float delay, bool restoreFrame, int from, int to, int id,
                  const std::string& sound, bool twoDigits);
    /// Loops the animation unless it is on already, cancels the actor's timed steps, and plays the animation's sound.
    void AnimateNow(int id);
    /// Turns a walk into standing, looking the same way.
    void stopIdle();
    /// Forgets all that has happened, for a restart. A chaser needs `setRoute` afterwards.
    void refresh();

    // Every frame (ActorWalk.cpp)

    /// A chaser is given Mippo, and Mippo himself.
    virtual void update(float dt, Actor& mouse);
    void updateWalk(float dt, Actor& mouse);
    /// Stands still and forgets where it was going.
    void StopRoute();
    // Points a second, with the cards' effect
    int chaseSpeed() const;
    int patrolSpeed() const;
    int mouseSpeed(bool slowFloor, bool pepper) const;

    // Finding the way (ActorSearch.cpp)

    /// Fills `pathNodes` with the cells from the actor to the goal, both included; with none when there is no way.
    void findBestWay(Vec2 goal);
    /// Takes the first cheapest node out of the list. One that costs a million or more is never taken.
    static AstarNode* getBestFValue(std::vector<AstarNode*>& nodes);
    static float getGValue(const AstarNode& node, const AstarNode& from);
    static void setHValue(AstarNode& node, const AstarNode& to);
    /// A waypoint that is near to walk to, with its path in `pathNodes`; null without a route.
    Waypoint* findNearestNode();
    /// Makes the actor a chaser that patrols these waypoints.
    virtual void setRoute(std::vector<Waypoint*> waypoints);
    void setEmptyRoute();

    // Chasing (ActorChase.cpp)

    /// Neither hidden, nor in a tube, nor immortal.
    bool isExposed() const;
    /// Whether a ghost there freezes, as Mippo looks in that direction.
    static bool staresAt(int direction, Vec2 mouse, Vec2 ghost);

    // Stuns, giving up and the catch (ActorSetbacks.cpp)

    /// Puts the chaser on `bounceCell`, dazed. With `noBonus` the cards add nothing.
    void hasBeenStunned(float seconds, bool noBonus);
    /// Stuns a chaser that has jumped into a wall or a hole, and counts that for the achievements.
    void crash();
    bool isNearLastImpact() const;
    void StunnedAnim();
    void LaunchStar();
    void cleanStarFx();
    /// Gives up the chase; the other three follow by themselves.
    void Rebreath(bool mouseHid);
    void LookAroundLeft();
    void LookAroundRight();
    void ComeBackToRoute();
    /// On Mippo: he vanishes into the fight, and dies when it is over.
    void caught();
    /// Mippo starts dying; a chaser stands and watches.
    void mouseIsDeath();
    /// Mippo's death has ended.
    void prepareNewGame();
    void Revive();

    // What items do to Mippo (ActorEffects.cpp)

    void becomeImmortal(bool afterHiding);
    void becomeFaster();
    void TubeHim();
    void exitTube(int column, int row);
    void HideHim();
    /// Starts a slide at that angle or the next one that is free of walls; none when there is no such angle.
    void isInOil(int angle);
    /// A point outside the walls, whole cells away, trying ring after ring; `point` itself when there is none.
    Vec2 searchFreePos(Vec2 point, int attempt) const;

    // Mippo's drawn path (ActorPath.cpp)

    void createPathRoute(Node& layer);
    /// Adds a leg to the path. Without `exactEnd` its length is rounded to whole dots.
    void AddWayPoint(Vec2 point, bool exactEnd);
    /// Makes the last leg end there instead.
    void ReplaceLastWayPoint(Vec2 point);
    /// The finger was lifted: a hiding Mippo sets out.
    void onEndTouch();

    // Geometry (ActorGeometry.cpp)

    static bool hasReachedPoint(Vec2 a, Vec2 b);
    static float getDistance(Vec2 a, Vec2 b) { return a.distanceTo(b); }
    /// Both from 0 to 360.
    static float getAngle(Vec2 vector);
    static float degrees(double radians);
    static float angleBetween(Vec2 a, Vec2 b);
    /// Whether any cell of the line, its ends included, is a wall.
    bool raytrace(GridCell from, GridCell to) const;
    /// The wall cells in the square around a circle.
    std::vector<GridCell> getAllTileInRadius(Vec2 centre, float reach) const;
    /// The first wall that the actor would touch there.
    std::optional<GridCell> wallTouchedAt(Vec2 position) const;
    /// Whether it touches a wall; `bounceCell` is then the next cell back towards `bounceOrigin`.
    bool isColliding();
    bool IsCollidedPlayer(const Actor& player) const;
    /// Whether a circle touches a side of the square.
    static bool intersects(Vec2 centre, float reach, Vec2 squareCentre, int side);

    OnActorListener* listener = nullptr;
    TiledMap* map = nullptr;
    ChaserKind kind = ChaserKind::BigCat;
    float radius = 0;
    int chaseSpeedOffset = 0;
    int patrolSpeedOffset = 0;
    /// Added to every speed.
    int speedPercent = 0;
    /// One of the eight directions, in degrees.
    float facing = 0;

    Ref<Node> mainNode;
    Ref<Sprite> bodySprite;
    /// Only cats have one; it shows while they jump.
    Ref<Sprite> shadowSprite;
    Sprite* impactSprite = nullptr;
    Sprite* underFx = nullptr;
    std::vector<Sprite*> stars;
    ActorAnimations animations;

    /// The cells still to walk.
    std::deque<AstarNode*> pathNodes;
    Waypoint* currentWaypoint = nullptr;
    bool sawTarget = false;
    bool ghostFrozen = false;
    /// The cell that a jump began in, and the one that a stun puts the chaser on.
    GridCell bounceOrigin;
    GridCell bounceCell;
    float jumpHeight = 0;
    /// A jump has twelve segments.
    int jumpSegment = 0;
    float jumpSegmentLength = 0;
    float jumpTravel = 0;

    /// Where a revive puts Mippo.
    Vec2 savedPosition;
    bool blinkDown = false;
    std::vector<PngPath> dotPool;
    int poolIndex = 0;
    std::deque<PngPath*> dotQueue;

protected:
    /// Frames 01 to `lastFrame`, at the rate that all walks and falls share.
    void loadLoop(int id, const std::string& prefix, int lastFrame, int firstFrame = 1);

private:
    bool isCat() const { return hasCone && (kind == ChaserKind::BigCat || kind == ChaserKind::CatFriend); }
    bool isGhost() const { return hasCone && kind == ChaserKind::Ghost; }
    bool isOutOfAction() const { return dying || outOfPlay || catching; }

    /// An id that the actor lacks leaves its picture as it is.
    void loopAnimation(int id, std::optional<float> frameDelay = {});
    Ref<Action> onceThrough(int id) const;
    void stopActions();
    void showShadow(bool shown);

    int withCards(int speed) const { return speed + speedPercent * speed / 100; }
    float takeSpeed(float dt);
    void stepTowardsTarget(float dt, Actor& mouse);
    void faceTheWayWalked();
    void dropRoute();

    void search(AstarNode& goal);
    void expand(AstarNode& node);
    /// False when the path is used up.
    bool headForNextCell();

    void lookForMouse(Actor& mouse);
    void lookAsCat(Actor& mouse);
    void lookAsRobot(Actor& mouse);
    void lookAsGhost(const Actor& mouse);
    bool isCatchableBy(const Actor& chaser) const;
    void takeUpChase(Actor& mouse);
    void runTowards(GridCell cell);
    void pounceAt(const Actor& mouse);
    void chooseNextTarget();
    void patrolOn();
    /// True once the crouch is over.
    bool windUpJump(float dt);
    void flyThroughJump(float dt, Vec2 step);
    bool tryToCatch(Actor& mouse);
    bool tryToBounce();

    void endChase();
    void showImpact(bool thenVanish);
    void glance(float turn, void (Actor::*next)());

    void runEffectTimers(float dt);
    void blinkImmortal();
    std::optional<Vec2> slideEnd(Vec2 start, float angle) const;

    bool takesPath() const;
    PngPath& laySegment(Vec2 from, Vec2 to, bool exactEnd);
    void walkSegment(PngPath& segment);
    void takeNextSegment();
    void feelFloor();
    void clearPath();

    std::vector<AstarNode*> openList;
    std::vector<AstarNode*> closedList;
    AstarNode* startNode = nullptr;
    AstarNode* currentNode = nullptr;
};

/// Nearest first.
inline bool c1_ptr_less(const Waypoint* a, const Waypoint* b) { return a->distance < b->distance; }

/// Whether the endless line through `a` and `b` passes nearer to the centre than `radius`.
bool IntersectLineCircle(Vec2 centre, double radius, Vec2 a, Vec2 b);

}  // namespace mippo
