#pragma once

#include <map>
#include <string>

namespace mippo {

enum class ItemType {
    None = 0,
    DiamondsForMoney = 901,
    CardBox = 902,
    Achievement = 904,
    GameLink = 905,
    Card = 906,
    CheeseForDiamonds = 907,
    Costume = 908,
    CardSlot = 909,
    DiamondsForCheese = 910,
};

/// Something the player can buy, win or collect. Every value is text, and a record holds only the keys its kind uses.
struct ItemRecord : std::map<std::string, std::string> {
    using map::map;

    /// The value of a key; empty when the record lacks it.
    std::string text(const std::string& key) const;
    /// The value of a key as a number; 0 when it is missing or no number.
    int number(const std::string& key) const;
    void setNumber(const std::string& key, int value);

    ItemType type() const;
};

namespace item {

// The keys of a record.
inline constexpr char kType[] = "shop_item_type";
inline constexpr char kId[] = "shop_item_id";
inline constexpr char kTitle[] = "shop_item_title";
inline constexpr char kDesc[] = "shop_item_desc";
inline constexpr char kIcon[] = "shop_item_icon";
inline constexpr char kIconActive[] = "shop_item_icon_active";  ///< An achievement's picture once it is reached.
inline constexpr char kCost[] = "shop_item_cost";
inline constexpr char kButton[] = "shop_item_button";
inline constexpr char kValue[] = "shop_item_value";  ///< What it gives: an amount, a number of cards, a slot number.
inline constexpr char kIap[] = "shop_item_iap";      ///< A product id, an achievement id or a web address.
inline constexpr char kFlag[] = "shop_item_flag";
inline constexpr char kActive[] = "shop_item_active";  ///< The state; see below.
inline constexpr char kMode[] = "shop_item_mode";      ///< A card's mode mask, or an achievement's reward currency.
inline constexpr char kRarity[] = "shop_item_rarity";
inline constexpr char kLevel[] = "shop_item_level";
inline constexpr char kLocked[] = "shop_item_locked";

// Values of kActive for cards, costumes and achievements.
inline constexpr int kFaceDown = 0, kFaceUp = 1;
inline constexpr int kNotOwned = 0, kOwned = 1, kInUse = 2;
inline constexpr int kOpen = 0, kReached = 1, kClaimed = 2;

// Values of kMode for achievements.
inline constexpr int kPaysCheese = 3, kPaysDiamonds = 4;

// Ids for `Utils::getItem`, beside those of cards and costumes.
inline constexpr int kDiamondsForMoney[] = {601, 602, 603, 604};
inline constexpr int kCheeseForDiamonds[] = {621, 622, 623, 624};
inline constexpr int kDiamondsForCheese[] = {631, 632, 633, 634};
inline constexpr int kOneCardBox = 651, kThreeCardBox = 653, kFiveCardBox = 655;
inline constexpr int kSecondSlot = 702, kThirdSlot = 703;

}  // namespace item
}  // namespace mippo
