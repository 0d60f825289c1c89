#pragma once

#include <algorithm>

#include "engine/action/Animation.h"
#include "engine/scene/Sprite.h"
#include "maze/level/TiledMap.h"

namespace mippo {

class Actor;

enum class ArrowDirection { Down = 0, Up = 1, Right = 2, Left = 3 };

/// One thing placed in a maze: cheese, the exit, a tube, a bonus, a hideout or a hazard.
class Items {
public:
    /// The name of a letter when the level offers none.
    static constexpr std::string_view kNoItem = "null";
    /// Spikes are deadly for this long, and then harmless for as long.
    static constexpr float kSpikesPhaseSeconds = 4.95f;

    Items(int id, ObjectCode objectCode) : objectCode(objectCode), id(id) {}
    Items(const Items&) = delete;
    Items& operator=(const Items&) = delete;

    // Looks (Items.cpp)

    /// The item's frame; for a tube, the start of it. For a letter each call makes a new draw.
    std::string getItemName() const;
    void createItem(Vec2 position);
    void createItemWithSprite(std::string_view frameName, Vec2 position, int cellSize);
    /// A tube's other blink picture, or the open door.
    void setSecondaryItemSprite(std::string_view frameName);
    /// The burst behind the opening door.
    void exitAnim(std::string_view frameName);
    /// Shows the other of its two pictures.
    void switchSprite();
    /// One frame of a tube's blink, and the end of it.
    void performBlinkTube();
    void removeBlinkTube();
    /// Starts the wobble.
    void ResetAnim();
    /// Puts a taken item back.
    void refresh() { itemNode->setVisible(true); }
    void setPaused(bool paused);

    bool isTaken() const { return !itemNode->isVisible(); }
    Vec2 position() const { return itemNode->position(); }
    Vec2 getPositionTile() const { return position() / static_cast<float>(tileSize); }
    /// Before scaling.
    Size getSize() const { return mainSprite->size(); }
    float smallerSide() const { return std::min(getSize().width, getSize().height); }

    // Hazards' clockwork (ItemsHazards.cpp)

    void trapAnim();
    void spikesAnim(bool startDown);
    void SpikesAnimationUP();
    void SpikesAnimationDOWN();
    void SpikesIsUp() { armed = true; }
    void SpikesIsDown() { armed = false; }
    /// Makes the arrow as `secondarySprite`, for the caller to add to the world, and starts firing. Arrows do no harm.
    void arrowAnim(ArrowDirection direction, Vec2 position);
    void ArrowsAnimStart();
    void ArrowsFire();
    void comeBackToPos(Vec2 position);

    // Play (ItemsTouch.cpp)

    /// Acts on an actor who touches it; true when that kills Mippo. Entering a green tube clears `tubeFlag`.
    bool update(Actor& actor, bool& tubeFlag);
    bool update(Actor& actor);
    /// How near the actor must be for their pixels to be compared at all.
    float touchReach(const Actor& actor) const;
    void onTouchStart(Vec2 /*point*/) {}
    void onTouchMove(Vec2 /*point*/) {}
    /// True when the tap is on this tube and Mippo is in one of its colour; he then comes out here.
    bool onTouchEnd(Vec2 point, Actor& actor, const TiledMap& map);
    void performTubeExit(const TiledMap& map, Actor& actor);
    /// Two cells in front of the tube; nothing when it stands in no niche.
    std::optional<GridCell> tubeExitCell(const TiledMap& map) const;

    static bool isIntersectingCircle(Vec2 a, Vec2 b, float radiusA, float radiusB);
    static float getDistance(Vec2 a, Vec2 b) { return a.distanceTo(b); }

    /// Hiding it takes the item out of play.
    Ref<Node> itemNode;
    Sprite* mainSprite = nullptr;
    Ref<Sprite> secondarySprite;
    Sprite* effectSprite = nullptr;
    int tileSize = 0;
    /// Swings between 0 and 100 while a tube blinks, and is 255 otherwise.
    int blinkLevel = 0;
    bool mainShown = false;
    bool blinkFading = false;
    /// The spikes are up.
    bool armed = false;
    ArrowDirection arrowDirection = ArrowDirection::Down;
    /// The path being walked leads here already.
    bool pathMarked = false;
    Ref<Animation> trapAnimation;
    Ref<Animation> upAnimation;
    Ref<Animation> downAnimation;
    const ObjectCode objectCode;
    /// Unique in the level.
    const int id;

private:
    void moveSpikes(const Ref<Animation>& animation, void (Items::*settle)(), void (Items::*next)());
    bool actsOnMouse(const Actor& mouse) const;
    bool isTouchedBy(const Actor& actor) const;
    void tripChaser(Actor& chaser) const;
    void beCollected(Actor& mouse);
    void swallow(Actor& mouse);
    void shelter(Actor& mouse) const;
    void snapShut();
};

}  // namespace mippo
