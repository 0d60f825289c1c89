/*
 * Clamps both stored numbers on reading: slots to 3 to 5, energy to -1 up to `slots()`.
 */
#include "services/Energy.h"

#include <algorithm>

#include "services/Keys.h"

namespace mippo::energy {

int slots() { return std::clamp(store.get(keys::kEnergySlots), keys::kEnergySlots.fallback, kMostSlots); }

int stored() { return std::clamp(store.get(keys::kEnergy), keys::kEnergy.fallback, slots()); }

}  // namespace mippo::energy
