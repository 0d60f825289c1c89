#pragma once

#include <string>
#include <vector>

#include "engine/action/Animation.h"
#include "engine/scene/Sprite.h"
#include "runner/RunnerGameEvent.h"
#include "runner/obstacles/ObstacleKind.h"

namespace mippo {

/// Anything that the runner scrolls towards the hero: obstacles, their front parts, pickups and the switch.
class RunnerObstacle : public Node, public RunnerGameEventListener {
public:
    enum class State { Made = 0, Scrolling = 2, Destroyed = 3 };
    static constexpr float kUnknown = -9999;

    RunnerObstacle(std::string typeName, int laneNumber);

    /// Moves it to `x` along the run and lets it react; returns `IsDead()`.
    bool _update(float dt, float x);
    /// Takes it out of the run, unless that has happened. It stays in its layer, hidden.
    void _destroy();
    /// A tap, a slide or a harmless touch has broken it.
    virtual void Hit() { _destroy(); }
    /// Pauses and resumes with the game.
    void OnEventCallback(RunnerGameEvent* event) override;

    /// It has come into the window.
    virtual void OnShowed() {}
    /// It springs, falls or fires.
    virtual void OnEmit() {}
    /// Hides its sprites and marks it dead.
    virtual void OnDestroy();
    /// Before and after each move.
    virtual void OnUpdate(float /*dt*/) {}
    virtual void OnPostUpdate(float /*dt*/) {}

    virtual bool IsDead() const { return dead_; }
    bool isDestroyed() const { return state == State::Destroyed; }
    virtual bool IsBonus() const { return false; }
    virtual bool isBox() const { return false; }
    /// A touch sets it off instead of hurting.
    virtual bool isSwitcher() const { return false; }
    /// A middle or end piece of a table, which the hero reaches from the piece before.
    virtual bool continuesTable() const { return false; }
    /// Whether a tap can break it, while it stands.
    bool breaksOnTap() const;
    /// Where a tap lands on it, in window points; empty without a collision sprite.
    Rect tapArea() const;
    /// The gesture that gets the hero past it; `Gesture::None` where he needs none, or none will do.
    Gesture passingGesture() const;
    /// A hero who runs into it ends up on top.
    virtual bool shouldJumpOnIt() const { return false; }
    /// The height of the top that the hero runs on.
    virtual float getHeightWalkable() const { return 0; }

    /// The sprite that touches and taps are tested against; null for a part that is only for show.
    Sprite* collisionSprite() const;
    virtual bool isSpriteCollidable(const Sprite& /*sprite*/) const { return true; }
    /// The part of the collision sprite's box, given in window points, that counts.
    virtual Rect getCollisionBox(const Rect& box) const { return box; }
    /// Of the main sprite, under the camera's zoom.
    virtual Size getObstacleSize() const;
    virtual float getPngWidth() const { return mainSprite_ ? mainSprite_->bounds().size.width : 0; }
    virtual Size GetSize() const { return {}; }
    virtual Vec2 GetPosition() const { return position(); }
    /// The speed it would have on its own; it really moves with the floor.
    float GetSpeed() const;
    void _move(float /*dt*/) {}
    /// Puts it at the height of its lane.
    void _adjustPositionByFloor();
    static std::string to_string(int number) { return std::to_string(number); }

    // What its kind settles

    std::string name;
    int kind = 0;
    ObstacleType type = ObstacleType::Other;
    ObstacleClass obstacleClass = ObstacleClass::None;
    bool walkable = false;
    bool exemptions = true;
    bool hasFront = false;
    /// It shows its wreck after `Hit`.
    bool staysAfterHit = false;

    // What the obstacles manager settles

    const int lane;
    /// Within its column triple.
    int column = 0;
    State state = State::Made;
    bool placed = false;
    float scrollX = kUnknown;
    float speedFactor = 0;
    float malusTime = 0;
    bool destructible = true;
    /// The table piece that follows in the same lane.
    RunnerObstacle* nextPiece = nullptr;
    std::vector<RunnerObstacle*> frontParts;
    /// The hero's touch has been dealt with.
    bool collided = false;

    /// It is broken, and can be neither touched nor tapped.
    bool wasHit = false;
    /// Of the main sprite, in window points.
    Vec2 worldPosition{kUnknown, kUnknown};

protected:
    enum class Playing { Once = 1, ForEver = -1 };

    /// The kind that `name` stands for, or else one that is drawn for the theme.
    int kindFromName(const ObstacleFamily& family) const;
    /// Takes on the values and sprites of that kind; false when the family has none such.
    bool build(const ObstacleFamily& family, int kindNumber);
    /// The row that it was built from; an empty one without.
    const ObstacleKind& row() const { return *row_; }
    Sprite* addPicture(const ObstaclePicture& picture);
    /// The same for the sprite that sizes and distances are measured on.
    Sprite* addMainPicture(const ObstaclePicture& picture, bool collides);
    Sprite* mainSprite() const { return mainSprite_; }

    static Ref<Animate> frameRun(const ObstaclePicture& picture, float frameSeconds, Playing playing);
    /// Starts the animation of every picture that has one.
    void playPictures(float frameSeconds, Playing playing);
    /// Plays the kind's sound, if it has one.
    void playSound() const;
    /// Breaks it in view, and pays what the chosen cards offer for that.
    void smash();
    /// Where a hero runs on a table of this picture.
    float tableTop() const;

    /// Added to its place along the run.
    float xOffset_ = 0;
    bool dead_ = false;

private:
    struct Part {
        Sprite* sprite;
        ObstaclePicture picture;
    };

    const ObstacleKind* row_;
    Sprite* mainSprite_ = nullptr;
    std::vector<Part> parts_;
    const float creationSpeed_;
    bool gamePaused_ = false;
    bool shown_ = false;
};

/// An obstacle that acts, and warns of itself, when the hero comes near.
class RunnerObstacleTemporized : public RunnerObstacle {
public:
    using RunnerObstacle::RunnerObstacle;

    void setDistanceToPlayer(float distance) { emitDistance_ = distance; }
    void setDistanceSoundToPlayer(float distance) { soundDistance_ = distance; }
    /// Calls `OnEmit` and `OnEmitSound` when their distances are reached, once each.
    void OnUpdate(float dt) override;
    /// Plays the kind's warning.
    virtual void OnEmitSound();

protected:
    /// The seconds a frame of all that springs, falls or burns.
    static constexpr float kQuickFrame = 0.033f;

    /// Also takes the kind's distances.
    bool build(const ObstacleFamily& family, int kindNumber);

private:
    bool hasReached(float& distance) const;

    float emitDistance_ = kNoDistance;
    float soundDistance_ = kNoDistance;
};

/// An obstacle of nothing, for a cell that names no other.
class RunnerObstacleNULL final : public RunnerObstacle {
public:
    static Ref<RunnerObstacle> create(const std::string& name, int lane) {
        return make<RunnerObstacleNULL>(name, lane);
    }
    RunnerObstacleNULL(std::string typeName, int laneNumber);
};

}  // namespace mippo
