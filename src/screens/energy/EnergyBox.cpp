/*
 * Draws the stored energy as slots and adds lives for the time that has passed. Each update fills
 * in missing store values, lets regenerate count down or add lives, and then shows what the store
 * holds. Growth is worked out from a stored start date, so time spent away from the box counts at
 * its next update.
 */
#include "screens/energy/EnergyBox.h"

#include <algorithm>

#include "engine/Engine.h"
#include "screens/energy/EnergyAlert.h"
#include "services/Services.h"
#include "ui/Widgets.h"

namespace mippo {
namespace {
constexpr int kSecondsPerLife = 300;
}

EnergyBox::EnergyBox(bool enabled) : MenuItem("box_coins.png", [this] { menuPressed(); }) {
    boxBackground = static_cast<Sprite*>(image());
    if (enabled) addSprite(*boxBackground, "box_coins_add.png", {width(), height() / 2});
    // Room for the half of the plus badge that sticks out.
    setSize({width() + height() / 2, height()});
    placeAt({kScreenMargin, windowSize().height - kScreenMargin}, anchor::kTopLeft);

    Vec2 place{40, 42};
    for (Slot& slot : slots_) {
        addSprite(*boxBackground, "energy_slot.png", place);
        slot.filled = addSprite(*boxBackground, "energy_on.png", place);
        slot.missing = addSprite(*boxBackground, "energy_off.png", place);
        place.x += 45;
    }
    countdownLabel = boxBackground->addChild(makeLabel(
        "", {.size = 40, .box = {100, 40}, .outline = 1, .anchor = anchor::kBottomLeft, .position = {250, 20}}));

    setEnabled(enabled);
    updateEnergyBox();
    listenTo(events::kPurchaseCompleted, [this] { updateEnergyBox(); });
    scheduleUpdate();
}

void EnergyBox::updateEnergyBox() {
    const int slots = energy::slots();
    if (energy::stored() < 0) store.save(keys::kEnergy, slots);
    // Counted from a date of 0, the wait would be long enough to fill every slot at once.
    if (store.get(keys::kEnergyStartDate) <= 0) store.save(keys::kEnergyStartDate, Utils::lowresTime());
    regenerate(energy::stored(), slots);

    for (int i = 0; i < energy::kMostSlots; ++i) {
        // Read from the store again, since regenerate may just have raised it.
        slots_[i].filled->setVisible(i < energy::stored());
        slots_[i].missing->setVisible(i >= slots);
    }
}

void EnergyBox::regenerate(int energy, int slots) {
    if (energy == slots) return countdownLabel->setText("");

    const long waited = long{Utils::lowresTime()} - store.get(keys::kEnergyStartDate);
    const long remaining = kSecondsPerLife - waited;
    // A wait of 175 seconds leaves 125, shown as 2:05.
    if (remaining > 0) return countdownLabel->setText(format("%ld:%02ld", remaining / 60, remaining % 60));

    store.set(keys::kEnergyStartDate, Utils::lowresTime());
    // After 700 seconds, energy 1 with 3 slots gains 700 / 300 = 2 lives and stands at 3; longer
    // waits are capped at the slots.
    store.save(keys::kEnergy, static_cast<int>(std::min<long>(slots, energy + waited / kSecondsPerLife)));
}

void EnergyBox::menuPressed() {
    // The alert goes on the node that holds the box's menu; without a parent and grandparent
    // nothing opens.
    Node* screen = parent() ? parent()->parent() : nullptr;
    if (Utils::clickDelayer() && screen) screen->addChild(EnergyAlert::createEnergyAlert());
}

}  // namespace mippo
