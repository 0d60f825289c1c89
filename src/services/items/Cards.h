#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mippo {

/// The cards that some rule of the game asks for. Their powers are in content/data/levelup.csv.
enum class Card {
    MoreSmallCheese = 710,  ///< Also takes its power, in per cent, off the price of a revive.
    FewerTraps = 711,
    CheesePerStar = 712,

    // The runner.
    SlowerRun = 721,
    AnyFreeHit = 722,
    BoxCheese = 723,
    HoleFreeHit = 730,
    TableFreeHit = 731,
    SignFreeHit = 732,
    BoxFreeHit = 733,
    MoreBoxCheese = 734,
    BallFreeHit = 740,
    OilFreeHit = 741,
    PianoFreeHit = 742,
    LawnmowerFreeHit = 743,
    WallFreeHit = 744,
    WaterFreeHit = 745,
    RockFreeHit = 746,
    GridFreeHit = 747,
    SlightlySlowerRun = 748,
    MostBoxCheese = 749,

    // The maze.
    FasterMouse = 760,
    StunRemovesChaser = 761,
    FewerEnemies = 762,
    ExtraTime = 770,
    SlowerChasers = 771,
    TwoCheeseStuns = 772,
    LongerStun = 773,
    LongerBonuses = 774,
    HideoutShield = 775,
    LongerPepper = 780,
    LongerClock = 781,
    LongerHat = 782,
    SlowerBigCat = 783,
    SlowerCatFriends = 784,
    SlowerRobots = 785,
    SlowerGhosts = 786,
    SlightlyFasterMouse = 787,
    OneCheeseStuns = 788,
};

constexpr int idOf(Card card) { return static_cast<int>(card); }

/// What a draw gives when no card qualifies, and what an empty slot holds.
inline constexpr int kNoCard = -1;
inline constexpr int kMaxCardLevel = 5;
inline constexpr int kMaxCardSlots = 3;
/// Boxes deal cards up to this rarity, a card once more for each step that it is commoner.
inline constexpr int kRarestInBoxes = 3;
/// A card comes up at most a hundred times as often as the rarest in a box.
inline constexpr int kCommonestRarity = kRarestInBoxes + 1 - 100;

/// One row of the card table.
struct CardDetails {
    int id = 0;
    int modeMask = 0;  ///< The digits of the modes it is dealt for, as bits: 1 runner, 2 maze, 4 match-three.
    int rarity = 0;
    int level = 0;  ///< The player's level as last read from the store; 0 when not owned.
    int baseValue = 0;
    int levelStep = 0;
    int extraValue = 0;
    std::string nameText;
    std::string iconName;

    int power() const;
};

/// The rows of "levelup.csv" that can be dealt for a maze, in file order. `fault` tells what is damaged, if anything.
std::vector<CardDetails> parseCardTable(std::string_view file, std::string& fault);

}  // namespace mippo
