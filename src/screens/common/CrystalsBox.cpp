/*
 * A menu item that shows the two wallet balances and, when enabled, leads to the diamond shop. It
 * keeps no balance of its own: updateCrystalsBox reads the wallet afresh on each update and after
 * a completed purchase.
 */
#include "screens/common/CrystalsBox.h"

#include "engine/Engine.h"
#include "screens/common/ScreenParts.h"
#include "services/Services.h"
#include "ui/Widgets.h"

namespace mippo {

CrystalsBox::CrystalsBox(bool enabled) {
    // The image is wider than the box by the half of the plus badge that sticks out.
    const auto area = make<Node>();
    boxBackground = addSprite(*area, "box_coins.png", {}, anchor::kBottomLeft);
    // With a background 400 by 80, the half is 40: the background moves to x = 40 and the area
    // becomes 440 by 80.
    const float halfHeight = boxBackground->height() / 2;
    boxBackground->setX(halfHeight);
    area->setSize({boxBackground->width() + halfHeight, boxBackground->height()});
    setImage(area);
    placeAt({safeArea().right() - kScreenMargin, safeArea().top() - kScreenMargin}, anchor::kTopRight);

    // The numbers are right-aligned, so longer ones grow away from their icon. This one ends at 20
    // + 130 = 150, short of the coin centred at 180.
    cheeseLabel = addTotal({20, 20, 130, 40}, "coin.png", 180);
    diamondLabel = addTotal({200, 20, 100, 40}, "diamond.png", 330);
    if (enabled) addSprite(*boxBackground, "box_coins_add.png", {0, halfHeight});

    setEnabled(enabled);
    setCallback([this] { menuPressed(); });
    updateCrystalsBox();
    listenTo(events::kPurchaseCompleted, [this] { updateCrystalsBox(); });
    scheduleUpdate();
}

Label* CrystalsBox::addTotal(Rect box, std::string_view iconName, float iconX) {
    addSprite(*boxBackground, iconName, {iconX, 42})->setScale(0.5f);
    return boxBackground->addChild(makeLabel("", {.size = 40,
                                                  .box = box.size,
                                                  .outline = 1,
                                                  .horizontal = HAlign::Right,
                                                  .anchor = anchor::kBottomLeft,
                                                  .position = box.origin}));
}

void CrystalsBox::updateCrystalsBox() {
    cheeseLabel->setText(std::to_string(wallet::balance(Currency::Cheese)));
    diamondLabel->setText(std::to_string(wallet::balance(Currency::Diamonds)));
}

void CrystalsBox::menuPressed() {
    if (!Utils::clickDelayer()) return;
    // shopPage is read at the tap, so the box's owner can still set it after construction.
    routes::openDiamondShop(shopPage);
    Utils::sendFlurry("CrystalsEnter", {diamondsParameter(), {"id", "box"}});
    Utils::playSound("sfx_treasure_coins.mp3");
}

}  // namespace mippo
