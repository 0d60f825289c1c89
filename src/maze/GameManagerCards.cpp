/*
 * Turns the strength of the player's cards into changes to a level. Some are applied once, before
 * anything is placed, by cutting the map's lists and setting counters. Others are read whenever
 * the play code asks for a speed or a duration, and the counted ones are used up stun by stun.
 */
#include <algorithm>

#include "maze/GameManager.h"
#include "services/Utils.h"

namespace mippo {
namespace {

constexpr int kUsualCheesePercent = 70;

int power(Card card) { return utils().cardBonus(card); }

/// That per cent of a list, rounded down unless it is within a tenth of the next piece.
int shareOf(const TiledMap::Cells& list, int percent) {
    const int size = static_cast<int>(list.size());
    // 70 per cent of 14 is 9.8, less 0.4 is 9.4, which gives 9. The clamp keeps the result usable
    // as a length even if cards push the per cent past 100.
    return std::clamp(static_cast<int>(std::lround(static_cast<float>(percent * size) / 100 - 0.4f)), 0, size);
}

/// Uses up one, if any are left.
bool spend(int& uses) { return uses > 0 && uses-- > 0; }

}  // namespace

void GameManager::applySetupCards() {
    smallCheeseTotal = shareOf(tiledMap->cheeses, kUsualCheesePercent + power(Card::MoreSmallCheese));
    catRemovals = power(Card::StunRemovesChaser);
    twoScoreStuns = power(Card::TwoCheeseStuns);
    oneScoreStuns = power(Card::OneCheeseStuns);
    // With too few others to strike, the big cat goes instead; a null start keeps him from being
    // placed.
    if (!removeRandomEnemyTraps(power(Card::FewerEnemies))) tiledMap->bigCatStart = nullptr;
}

// The share is taken of the traps that removeRandomEnemyTraps has left.
std::size_t GameManager::trapsToPlace() const { return shareOf(tiledMap->traps, 100 - power(Card::FewerTraps)); }

bool GameManager::removeRandomEnemyTraps(int count) {
    const auto lists = {&tiledMap->traps, &tiledMap->ghostStarts, &tiledMap->catFriendStarts, &tiledMap->robotStarts};
    while (count > 0) {
        if (std::ranges::all_of(lists, [](const TiledMap::Cells* list) { return list->empty(); })) return false;
        // Each list that still has entries gets a coin toss per round, so a round may strike
        // nothing and the loop simply goes round again.
        for (TiledMap::Cells* list : lists) {
            if (count == 0 || list->empty() || Utils::randVal(0, 1) == 0) continue;
            list->erase(list->begin() + Utils::randVal(0, static_cast<int>(list->size()) - 1));
            --count;
        }
    }
    return true;
}

int GameManager::chaserSpeedPercent(ChaserKind kind) {
    constexpr Card kSlowerByKind[] = {Card::SlowerBigCat, Card::SlowerCatFriends, Card::SlowerRobots,
                                      Card::SlowerGhosts};
    return -(power(Card::SlowerChasers) + power(kSlowerByKind[static_cast<int>(kind)]));
}

int GameManager::mouseSpeedPercent() { return power(Card::FasterMouse) + power(Card::SlightlyFasterMouse); }

int GameManager::getChiliBonus() { return power(Card::LongerBonuses) + power(Card::LongerPepper); }

int GameManager::getHatBonus() { return power(Card::LongerBonuses) + power(Card::LongerHat); }

int GameManager::getTimeBonus() { return power(Card::LongerBonuses) + power(Card::LongerClock); }

int GameManager::getStunnerBonus() { return power(Card::LongerStun); }

float GameManager::getVaseImmortalTime() { return static_cast<float>(power(Card::HideoutShield)); }

void GameManager::shouldAddCheese() {
    // One stun can draw on both counters and then earns 3.
    if (spend(oneScoreStuns)) mouse->pendingScore += 1;
    if (spend(twoScoreStuns)) mouse->pendingScore += 2;
}

bool GameManager::shouldRemoveCat() { return spend(catRemovals); }

}  // namespace mippo
