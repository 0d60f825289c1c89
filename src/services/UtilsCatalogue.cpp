// Everything that can be bought or won, as records.

#include <algorithm>

#include "services/Keys.h"
#include "services/Utils.h"
#include "services/text/Localized.h"

namespace mippo {
namespace {

// A product sold for real money. `getItem` finds it by `id` and the `iap` functions by `product`,
// so both must be unique in the table.
struct MoneyPack {
    int id;
    std::string_view product;
    int diamonds;
    const char* price;
    const char* icon;
};

constexpr MoneyPack kMoneyPacks[] = {
    {601, "com.velvaro.mz.c01", 5, "$ 0.99", "shop_diamonds1.png"},
    {602, "com.velvaro.mz.c02", 11, "$ 1.99", "shop_diamonds2.png"},
    {603, "com.velvaro.mz.c03", 29, "$ 4.99", "shop_diamonds3.png"},
    {604, "com.velvaro.mz.c04", 69, "$ 9.99", "shop_diamonds4.png"},
};

/// How an item is presented. A %s in either text stands for the item's value.
struct Wording {
    TextId title;
    TextId description;
};

constexpr Wording kDiamonds = {{"0026", "%s Diamonds"}, {"0062", "Buy %s diamonds"}};
constexpr Wording kCheeses = {{"0025", "%s Cheeses"}, {"0061", "Buy %s cheeses"}};
constexpr Wording kOneCard = {{"0064", "Cheesy Box"}, {"0067", "Contains one card"}};
constexpr Wording kThreeCards = {{"0064", "Cheesy Box"}, {"0068", "Contains three cards"}};
constexpr Wording kFiveCards = {{"0065", "Golden Box"}, {"0066", "Contains five cards"}};
constexpr TextId kMoreSlots = {"0121", "Permanently increase the number of cards you can play on a level."};

// The meaning of `value` follows `type`: an amount of cheese or diamonds, the number of cards in a
// box, or the number of the slot unlocked. An exchange is paid in the other currency, so 621 gives
// 300 cheeses for 2 diamonds and 631 gives 2 diamonds for 300 cheeses.
struct Offer {
    int id;
    ItemType type;
    int value;
    int cost;
    const char* icon;
    Wording wording;
};

constexpr Offer kOffers[] = {
    {621, ItemType::CheeseForDiamonds, 300, 2, "shop_coins1.png", kCheeses},
    {622, ItemType::CheeseForDiamonds, 1500, 10, "shop_coins2.png", kCheeses},
    {623, ItemType::CheeseForDiamonds, 3000, 18, "shop_coins3.png", kCheeses},
    {624, ItemType::CheeseForDiamonds, 5000, 28, "shop_coins4.png", kCheeses},
    {631, ItemType::DiamondsForCheese, 2, 300, "shop_diamonds1.png", kDiamonds},
    {632, ItemType::DiamondsForCheese, 10, 1500, "shop_diamonds2.png", kDiamonds},
    {633, ItemType::DiamondsForCheese, 18, 3000, "shop_diamonds3.png", kDiamonds},
    {634, ItemType::DiamondsForCheese, 28, 5000, "shop_diamonds4.png", kDiamonds},
    {item::kOneCardBox, ItemType::CardBox, 1, 250, "chest_ui.png", kOneCard},
    {item::kThreeCardBox, ItemType::CardBox, 3, 250, "chest_ui_gold.png", kThreeCards},
    {item::kFiveCardBox, ItemType::CardBox, 5, 1000, "chest_ui_gold.png", kFiveCards},
    {item::kSecondSlot, ItemType::CardSlot, 2, 10, "shop_diamonds1.png", {{"0126", "Unlock 2nd slot"}, kMoreSlots}},
    {item::kThirdSlot, ItemType::CardSlot, 3, 25, "shop_diamonds2.png", {{"0127", "Unlock 3rd slot"}, kMoreSlots}},
};

struct CostumeOffer {
    Costume costume;
    Wording wording;
};

constexpr int kCostumePrice = 15;
constexpr CostumeOffer kCostumeOffers[] = {
    {Costume::Mippo, {{"0143", "Mippo"}, {"0144", "Play as Mippo"}}},
    {Costume::Wixy, {{"0145", "Wixy"}, {"0146", "Play as Wixy"}}},
    {Costume::Brollo, {{"0141", "Brollo"}, {"0142", "Play as Brollo"}}},
    {Costume::Winter, {{"0147", "Mippo Winter"}, {"0148", "Play as Mippo Winter"}}},
};

// Searches by the member that `field` points to. The result is the address of a row in the table
// itself, so it lasts as long as the table, and null for no match lets callers test it in an `if`.
template <typename Rows, typename Value, typename Field>
auto findRow(const Rows& rows, const Value& value, Field field) {
    const auto row = std::ranges::find(rows, value, field);
    return row == std::end(rows) ? nullptr : &*row;
}

// Builds the fields that all priced records share. The cost is passed as text because a price such
// as "$ 0.99" is no plain number, and it doubles as the button's caption. Costumes leave `value`
// at 0, since their wordings hold no %s to fill.
ItemRecord forSale(ItemType type, const Wording& wording, const std::string& icon, const std::string& cost,
                   int value = 0) {
    return {{item::kType, std::to_string(static_cast<int>(type))},
            {item::kTitle, formatText(localized(wording.title), value)},
            {item::kDesc, formatText(localized(wording.description), value)},
            {item::kIcon, icon},
            {item::kCost, cost},
            {item::kButton, cost}};
}

ItemRecord recordOf(const MoneyPack& pack) {
    ItemRecord record = forSale(ItemType::DiamondsForMoney, kDiamonds, pack.icon, pack.price, pack.diamonds);
    record.setNumber(item::kValue, pack.diamonds);
    record[item::kIap] = pack.product;
    record[item::kFlag] = "";
    return record;
}

ItemRecord recordOf(const Offer& offer) {
    ItemRecord record = forSale(offer.type, offer.wording, offer.icon, std::to_string(offer.cost), offer.value);
    record.setNumber(item::kValue, offer.value);
    // Of the offers, only boxes carry their id; the others are told apart by type and value.
    if (offer.type == ItemType::CardBox) record.setNumber(item::kId, offer.id);
    if (offer.type == ItemType::CheeseForDiamonds || offer.type == ItemType::DiamondsForCheese)
        record[item::kFlag] = "";
    return record;
}

ItemRecord recordOf(const CostumeOffer& offer, Costume inUse) {
    // `Mippo` counts as owned without any entry in the store.
    const bool owned = offer.costume == Costume::Mippo || store.get(keys::costumeOwned(offer.costume)) > 0;
    // An owned costume is listed at a cost of 0, any other at 15.
    ItemRecord record = forSale(ItemType::Costume, offer.wording, costumeName(offer.costume) + "_ui.png",
                                std::to_string(owned ? 0 : kCostumePrice));
    record.setNumber(item::kId, idOf(offer.costume));
    // Use is tested before ownership, because a costume that is both would otherwise show as
    // merely owned.
    record.setNumber(item::kActive, offer.costume == inUse ? item::kInUse : owned ? item::kOwned : item::kNotOwned);
    return record;
}

// The key of the description is the card id padded to four digits, so card 713 uses "0713", and
// the card's power is handed over to fill the text. The level is taken from the row as it stands,
// so the row should come from `getCard`, which brings it up to date.
ItemRecord recordOf(const CardDetails& card) {
    ItemRecord record = {{item::kTitle, ""},
                         {item::kDesc, localizedFormat(formatText("%04d", card.id), "", card.power())},
                         {item::kIcon, card.iconName}};
    record.setNumber(item::kType, static_cast<int>(ItemType::Card));
    record.setNumber(item::kId, card.id);
    record.setNumber(item::kRarity, card.rarity);
    record.setNumber(item::kMode, card.modeMask);
    record.setNumber(item::kLevel, card.level);
    record.setNumber(item::kActive, item::kFaceUp);
    return record;
}

}  // namespace

// Tries cards, then money packs, offers and costumes. The first match wins, so an id in the card
// table would hide a shop row with the same id. Records are built anew on each call, so a changed
// level, costume or language shows in the next one.
ItemRecord Utils::getItem(int id) {
    if (const CardDetails* card = getCard(id)) return recordOf(*card);
    if (const MoneyPack* pack = findRow(kMoneyPacks, id, &MoneyPack::id)) return recordOf(*pack);
    if (const Offer* offer = findRow(kOffers, id, &Offer::id)) return recordOf(*offer);
    if (const CostumeOffer* offer = findRow(kCostumeOffers, Costume{id}, &CostumeOffer::costume)) {
        return recordOf(*offer, currentCostume);
    }
    return {};
}

int Utils::iapAmount(const std::string& productId) {
    const MoneyPack* pack = findRow(kMoneyPacks, productId, &MoneyPack::product);
    return pack ? pack->diamonds : 0;
}

std::string Utils::iapPrice(const std::string& productId) {
    const MoneyPack* pack = findRow(kMoneyPacks, productId, &MoneyPack::product);
    // The array's name stands for its first row here, so an unknown product gets "$ 0.99" where
    // `iapAmount` gives 0; reordering the table changes that answer.
    return (pack ? pack : kMoneyPacks)->price;
}

}  // namespace mippo
