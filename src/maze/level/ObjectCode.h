/*
 * Names the numbers a grid file uses for what stands on a cell, and sorts them into the kinds that
 * the map and the items act on. TiledMap casts file numbers straight to this type, so a value may
 * have no name here; 108, for one, belongs to no kind.
 */
#pragma once

namespace mippo {

/// What a level's designer put on a cell, by its number in the grid file.
enum class ObjectCode {
    None = 0,
    SmallCheese = 101,
    BigCheese = 102,
    Exit = 103,
    GreenTube = 104,
    BlueTube = 105,
    RedTube = 106,
    YellowTube = 107,
    Clock = 130,
    Pepper = 131,
    Heart = 132,
    Letter = 133,
    Dog = 134,
    Hat = 135,
    Vase = 136,
    Plant = 137,
    Trap = 138,
    Oil = 139,
    Hole = 140,
    SpikesUpFirst = 141,
    SpikesDownFirst = 142,
    ArrowUp = 153,
    ArrowRight = 154,
    ArrowLeft = 155,
    ArrowDown = 156,
    MouseStart = 200,
    BigCatStart = 201,
    CatFriendStart = 202,
    GhostStart = 203,
    RobotStart = 204,
};

constexpr bool isCheese(ObjectCode code) { return code == ObjectCode::SmallCheese || code == ObjectCode::BigCheese; }
// Tubes, bonuses and launchers are tested as ranges, so their numbers must stay together, and a
// new number placed inside a range joins that kind.
constexpr bool isTube(ObjectCode code) { return code >= ObjectCode::GreenTube && code <= ObjectCode::YellowTube; }
constexpr bool isBonus(ObjectCode code) { return code >= ObjectCode::Clock && code <= ObjectCode::Hat; }
constexpr bool isHideout(ObjectCode code) { return code == ObjectCode::Vase || code == ObjectCode::Plant; }
constexpr bool isLauncher(ObjectCode code) { return code >= ObjectCode::ArrowUp && code <= ObjectCode::ArrowDown; }
// Kept apart from isAlwaysDeadly() because spikes harm only while they are armed.
constexpr bool isSpikes(ObjectCode code) {
    return code == ObjectCode::SpikesUpFirst || code == ObjectCode::SpikesDownFirst;
}
constexpr bool isAlwaysDeadly(ObjectCode code) { return code == ObjectCode::Trap || code == ObjectCode::Hole; }

}  // namespace mippo
