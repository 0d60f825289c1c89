#pragma once

#include <map>

#include "runner/obstacles/ObstacleKind.h"
#include "services/items/Cards.h"

namespace mippo {

/// The hits that the cards chosen for this level let the hero take unharmed.
class FreeHits {
public:
    /// Gives each chosen card as many hits as its power.
    void fill();
    /// These use up a hit, of the most particular card that has one left; false when none has.
    bool spendOn(ObstacleType type);
    bool spendOnMissile();

private:
    bool spend(Card card);

    std::map<Card, int> left_;
};

}  // namespace mippo
