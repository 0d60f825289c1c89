/*
 * Builds a chaser of one of four kinds and marks where it is when it leaves the window. The
 * constructor picks one dressing method, which creates the actor, loads its loops and, for a robot
 * or a ghost, shifts its speeds. The sprites that `showImpact` plays are added afterwards.
 * `placeEdgeIcon` works from the place of `bodySprite` and the `chasing` flag.
 */
#include "maze/actors/Cat.h"

#include "engine/scene/Stage.h"

namespace mippo {
namespace {

constexpr float kRadius = 8;
constexpr int kGhostOpacity = 150;
constexpr int kStarCount = 10;
constexpr float kIconInset = 50;

/// A robot is drawn from four sides only.
constexpr std::string_view kRobotSides[kDirectionCount] = {"up",   "right", "right", "down",
                                                           "down", "left",  "left",  "up"};

std::string facingWay(const std::string& prefix, std::string_view word) { return prefix + std::string(word) + "_"; }

// Moves a coordinate only when it lies outside: in a window 800 wide, -20 becomes 50 and 830
// becomes 750, while 780 stays.
float insideWindow(float position, float extent) {
    if (position < 0) return kIconInset;
    return position > extent ? extent - kIconInset : position;
}

}  // namespace

Cat::Cat(ChaserKind chaserKind, OnActorListener& cards)
    : chasingIcon(make<Sprite>("icat0.png")), patrolIcon(make<Sprite>("icat1.png")) {
    listener = &cards;
    kind = chaserKind;
    radius = kRadius;
    switch (kind) {
        case ChaserKind::BigCat: dressAsCat("classic_zorv_"); break;
        case ChaserKind::CatFriend: dressAsCat("classic_cat_"); break;
        case ChaserKind::Robot: dressAsRobot(); break;
        case ChaserKind::Ghost: dressAsGhost(); break;
    }
    loadLoop(anim::kFight, "classic_mippo_hit_", 15);
    // The effects are children of `mainNode`, so the dressing, which calls `createActor`, has to
    // come first.
    addStunEffects();
}

void Cat::dressAsCat(const std::string& prefix) {
    createActor(prefix + "walk_down_01.png", "classic_zorv_shadow.png");
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        const std::string_view word = kDirectionWords[direction];
        // Loop ids run in blocks of eight, one id for each direction: `anim::kWalk + 3` gets the
        // frames named `walk_rightdown_`.
        loadLoop(anim::kWalk + direction, facingWay(prefix + "walk_", word), 16);
        loadLoop(anim::kIdle + direction, facingWay(prefix + "idle_", word), 1);
        loadLoop(anim::kLeap + direction, facingWay(prefix + "jump_", word), 1);
        loadLoop(anim::kLanding + direction, facingWay(prefix + "jump_", word), 2, 2);
    }
    loadLoop(anim::kStunned, prefix + "hit_left_", 16);
    loadLoop(anim::kHitRight, prefix + "hit_right_", 16);
}

void Cat::dressAsRobot() {
    // Before cards this gives 200 - 120 = 80 in a chase and 40 + 40 = 80 on patrol, so a robot
    // keeps one pace.
    chaseSpeedOffset = -120;
    patrolSpeedOffset = 40;
    createActor("classic_robot_walk_down_01.png", "");
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        const std::string walk = facingWay("classic_robot_walk_", kRobotSides[direction]);
        loadLoop(anim::kWalk + direction, walk, 12);
        loadLoop(anim::kIdle + direction, walk, 1);
    }
    loadLoop(anim::kStunned, "classic_robot_hit_left_", 6);
    loadLoop(anim::kHitRight, "classic_robot_hit_right_", 6);
}

void Cat::dressAsGhost() {
    // Chase and patrol both come to 30 before cards: 200 - 170 and 40 - 10.
    chaseSpeedOffset = -170;
    patrolSpeedOffset = -10;
    createActor("classic_ghost_down_01.png", "");
    setEmptyRoute();
    bodySprite->setOpacity(kGhostOpacity);
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        loadLoop(anim::kWalk + direction, facingWay("classic_ghost_", kDirectionWords[direction]), 1);
    }
    loadLoop(anim::kIdleDown, "classic_ghost_down_", 1);
    // A ghost has one set of hit frames, which serves both ids.
    for (const int id : {anim::kStunned, anim::kHitRight}) loadLoop(id, "classic_ghost_hit_", 13);
}

void Cat::addStunEffects() {
    impactSprite = mainNode->addChild(make<Sprite>("classic_zorv_impact_01.png"), 1);
    underFx = mainNode->addChild(make<Sprite>("UnderFX.png"));
    // Both effects stay hidden until `showImpact` makes them visible; the stars wait at opacity 0
    // instead.
    cleanStarFx();
    for (int i = 0; i < kStarCount; ++i) {
        stars.push_back(mainNode->addChild(make<Sprite>(i % 2 == 0 ? "Star_Particle1.png" : "Star_Particle2.png")));
        stars.back()->setOpacity(0);
    }
}

void Cat::placeEdgeIcon() {
    const Size window = windowSize();
    // The point tested against the window is a third of the body's height above its position. At
    // most one of the two icons shows at a time.
    const Vec2 seen = bodySprite->toWorld(bodySprite->position()) + Vec2{0, bodySprite->height() / 3};
    const bool needed = !outOfPlay && !Rect({}, window).contains(seen);
    chasingIcon->setVisible(needed && chasing);
    patrolIcon->setVisible(needed && !chasing);
    Sprite& icon = chasing ? *chasingIcon : *patrolIcon;
    icon.setPosition({insideWindow(seen.x, window.width), insideWindow(seen.y, window.height)});
}

}  // namespace mippo
