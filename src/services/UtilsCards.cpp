// The card table, the player's card levels, the draws, and the cards chosen for a level.

#include <algorithm>

#include "engine/platform/Log.h"
#include "services/Keys.h"
#include "services/Resources.h"
#include "services/Utils.h"
#include "services/text/Format.h"

namespace mippo {
namespace {

constexpr char kCardTableFile[] = "levelup.csv";

/// Having the first of them shows that they were all handed out.
constexpr int kStarterCards[] = {713, idOf(Card::WaterFreeHit), idOf(Card::SlowerCatFriends),
                                 idOf(Card::MoreSmallCheese)};

// Repeated entries raise a card's chance. An empty list must be caught here, since `randVal(0,
// -1)` gives 0, an index that does not exist.
int drawFrom(const std::vector<int>& candidates) {
    return candidates.empty() ? kNoCard : candidates[Utils::randVal(0, static_cast<int>(candidates.size()) - 1)];
}

}  // namespace

void Utils::initLevelUp() {
    const std::string table = readResource(kCardTableFile);
    std::string fault;
    cards = parseCardTable(table, fault);
    if (!fault.empty()) reportBadResource(kCardTableFile, fault);
    if (getCardLevel(kStarterCards[0]) >= 1) return;
    // Should the first be lost from a save, the others may have risen since.
    for (const int id : kStarterCards) store.set(keys::cardLevel(id), std::max(getCardLevel(id), 1));
}

// Clamped on reading, so that a stored level out of range does not reach the callers.
int Utils::getCardLevel(int id) { return std::clamp(store.get(keys::cardLevel(id)), 0, kMaxCardLevel); }

int Utils::setCardLevel(int id, int level) {
    if (id != kNoCard) store.save(keys::cardLevel(id), level);
    return level;
}

// The pointer goes into `cards`, so it lasts only until `initLevelUp` replaces the table. The
// level is refreshed in the returned row alone.
CardDetails* Utils::getCard(int id) {
    const auto card = std::ranges::find(cards, id, &CardDetails::id);
    if (card == cards.end()) return nullptr;
    card->level = getCardLevel(id);
    return &*card;
}

int Utils::getRandomBox() const {
    std::vector<int> candidates;
    for (const CardDetails& card : cards) {
        if (getCardLevel(card.id) >= kMaxCardLevel || card.rarity > kRarestInBoxes) continue;
        // Each card is entered once per chance: the rarest kind allowed gets 1 entry and the next
        // commoner kind 2, so a card of that kind comes up twice as often.
        const int chances = kRarestInBoxes + 1 - card.rarity;
        candidates.insert(candidates.end(), chances, card.id);
    }
    return drawFrom(candidates);
}

std::vector<ItemRecord> Utils::awardCards(int count) {
    std::vector<ItemRecord> awarded;
    // `getRandomBox` rebuilds its candidates from the stored levels every round, so a card just
    // raised to the top drops out, while another may come up twice. A count of zero or less gives
    // an empty list.
    while (std::ssize(awarded) < count) {
        const int id = getRandomBox();
        if (id == kNoCard) break;
        setCardLevel(id, getCardLevel(id) + 1);
        // Read after the save, so that the record shows the raised level.
        awarded.push_back(getItem(id));
    }
    return awarded;
}

int Utils::getRandomCard(int modeMask, const std::vector<int>& exclude) {
    std::vector<int> candidates;
    for (CardDetails& card : cards) {
        card.level = getCardLevel(card.id);
        const bool fitsMode = (card.modeMask & modeMask) != 0;
        if (card.level > 0 && fitsMode && std::ranges::count(exclude, card.id) == 0) candidates.push_back(card.id);
    }
    return drawFrom(candidates);
}

void Utils::clearSlotCards() const {
    // Slots are stored per mode, so `currentMode` must still be the mode whose shop is to be
    // cleared.
    for (int slot = 0; slot < kMaxCardSlots; ++slot) store.set(keys::slotCard(slot, currentMode), kNoCard);
    store.flush();
}

int Utils::hasCard(Card wanted) {
    if (std::ranges::count(currentCards, idOf(wanted)) == 0) return -1;
    const CardDetails* card = getCard(idOf(wanted));
    return card && card->level > 0 ? card->power() : -1;
}

int Utils::hasCard(const std::string& id) { return hasCard(Card{leadingNumber(id)}); }

// Turns the -1 of a missing card into 0, so that callers can add the result without testing it.
int Utils::cardBonus(Card card) { return std::max(hasCard(card), 0); }

}  // namespace mippo
