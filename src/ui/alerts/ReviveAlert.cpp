/*
 * Offers a revival for diamonds and settles it once through settled_, which both outcomes check
 * and set. The constructor points the base's closing controls at giveUp, so they no longer reach
 * closeAlert. The price button goes to menuPressed, which runs onRevive_ after a successful
 * payment.
 */
#include "ui/alerts/ReviveAlert.h"

#include <algorithm>

#include "engine/Engine.h"
#include "services/Services.h"
#include "ui/alerts/Notices.h"

namespace mippo {
namespace {

constexpr int kFullPrice = 6;

int discountedPrice() {
    const int perCentOff = std::min(utils().cardBonus(Card::MoreSmallCheese), 100);
    // Integer division rounds the discount down: 25 per cent of 6 is 150 / 100 = 1, which leaves
    // 5. The cap at 100 keeps the price from falling below 0.
    return kFullPrice - kFullPrice * perCentOff / 100;
}

std::string offerText() {
    if (utils().kindOfLevel(store.get(keys::kCurLevel)) == LevelMode::Runner) {
        return LocalizedString(
            "0162", "Do you want to revive Mippo?\nYou will get an extra life to continue playing where you left.");
    }
    return LocalizedString(
        "0161", "Do you want to revive Mippo?\nZorv will be stunned and you will be invincible for a while.");
}

}  // namespace

Ref<ReviveAlert> ReviveAlert::createReviveAlert(Callback onRevive, Callback onGiveUp) {
    return make<ReviveAlert>(std::move(onRevive), std::move(onGiveUp));
}

ReviveAlert::ReviveAlert(Callback onRevive, Callback onGiveUp)
    : GenericAlert(LocalizedString("0021", "Game Over"), offerText(), LocalizedString("0163", "Give up")),
      price(discountedPrice()),
      onRevive_(std::move(onRevive)),
      onGiveUp_(std::move(onGiveUp)) {
    bindCloseControls([this] { giveUp(); });

    const Vec2 row = box->bounds().origin + Vec2{0, 160};
    container->addChild(makeLabel(LocalizedString("0160", "Revive Mippo"), {.size = 30,
                                                                            .box = {0.55f * box->width(), 50},
                                                                            .horizontal = HAlign::Right,
                                                                            .anchor = anchor::kLeft,
                                                                            .position = row + Vec2{60, 0}}));
    priceButton = boxMenu->addChild(GameButton::createGameButton(ButtonSkin::SmallDiamondPrice, std::to_string(price)));
    priceButton->setPosition(row + Vec2{0.8f * box->width(), 0});
    priceButton->setCallback([this] { menuPressed(); });
    crystalsBox = boxMenu->addChild(routes::makeCurrencyBox(true, ShopPage::DiamondsOnly));
}

void ReviveAlert::menuPressed() {
    if (settled_ || !Utils::clickDelayer()) return;
    if (!wallet::spend(Currency::Diamonds, price)) {
        // settled_ stays false here, so the player can buy diamonds and then press the price
        // again, or still give up.
        routes::openDiamondShop(ShopPage::DiamondsOnly)->addChild(makeNotEnoughAlert(Currency::Diamonds));
        return;
    }
    // Set before the callback runs, so a giveUp that comes during or after it finds the matter
    // decided.
    settled_ = true;
    onRevive_(*this);
}

void ReviveAlert::giveUp() {
    if (!std::exchange(settled_, true)) onGiveUp_(*this);
}

}  // namespace mippo
