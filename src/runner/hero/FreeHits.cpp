/*
 * Keeps count of the hits that cards let the hero take unharmed. fill sets the counts and has to
 * run first, since a count not yet set is 0 and cannot be spent. spendOn then tries the cards that
 * cover the type, and last the one for any hit.
 */
#include "runner/hero/FreeHits.h"

#include <algorithm>

#include "services/Utils.h"

namespace mippo {
namespace {

using enum ObstacleType;

struct Perk {
    Card card;
    std::vector<ObstacleType> covers;
};

/// Where two cards cover a type, the earlier is spent first.
const Perk kPerks[] = {
    {Card::HoleFreeHit, {Hole, Trap}},
    {Card::TableFreeHit, {Table}},
    {Card::SignFreeHit, {Missile, SignPost}},
    {Card::BoxFreeHit, {Box, LargeBox, Balloon}},
    {Card::BallFreeHit, {Ball, Anvil}},
    {Card::OilFreeHit, {Oil, Banana}},
    {Card::PianoFreeHit, {Piano, Tv}},
    {Card::LawnmowerFreeHit, {Lawnmower, Trunk}},
    {Card::WallFreeHit, {Wall}},
    {Card::WaterFreeHit, {Water, Banana}},
    {Card::RockFreeHit, {Rock, Stove}},
    {Card::GridFreeHit, {Grid}},
};

}  // namespace

// Sets the counts anew; hits left from before are not added.
void FreeHits::fill() {
    left_[Card::AnyFreeHit] = utils().hasCard(Card::AnyFreeHit);
    for (const Perk& perk : kPerks) left_[perk.card] = utils().hasCard(perk.card);
}

bool FreeHits::spendOn(ObstacleType type) {
    // A Banana tries OilFreeHit, then WaterFreeHit.
    for (const Perk& perk : kPerks) {
        if (std::ranges::count(perk.covers, type) > 0 && spend(perk.card)) return true;
    }
    return spend(Card::AnyFreeHit);
}

bool FreeHits::spendOnMissile() { return spendOn(Missile); }

bool FreeHits::spend(Card card) {
    if (left_[card] < 1) return false;
    --left_[card];
    return true;
}

}  // namespace mippo
