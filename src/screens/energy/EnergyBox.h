#pragma once

#include <array>

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "services/Energy.h"

namespace mippo {

/// The energy slots and the countdown to the next life, in the top-left corner. Energy grows back while it shows.
class EnergyBox : public MenuItem {
public:
    /// An enabled box, in a menu, opens the energy shop when tapped.
    static Ref<EnergyBox> createEnergyBox(bool enabled) { return make<EnergyBox>(enabled); }
    explicit EnergyBox(bool enabled);

    void updateEnergyBox();
    void update(float) override { updateEnergyBox(); }
    void menuPressed();

    Sprite* boxBackground = nullptr;
    Label* countdownLabel = nullptr;

private:
    struct Slot {
        Sprite* filled = nullptr;
        Sprite* missing = nullptr;
    };

    void regenerate(int energy, int slots);

    std::array<Slot, energy::kMostSlots> slots_;
};

}  // namespace mippo
