/*
 * Offers a life, a life for a video, or more slots, with a row only for what the player can use
 * when the alert opens. Diamond offers go from menuPressed to buy, which checks the balance,
 * delivers, and charges only if something changed. The video goes through AdsHandler instead and
 * is answered in onRewardResult; until then videoPending blocks the offers.
 */
#include "screens/energy/EnergyAlert.h"

#include "screens/common/CrystalsBox.h"
#include "screens/common/ScreenParts.h"
#include "screens/energy/EnergyBox.h"
#include "services/Services.h"
#include "ui/Widgets.h"

namespace mippo {
namespace {

using Offer = EnergyAlert::Offer;

constexpr int kSecondsPerDay = 86400;

int priceOf(Offer offer) { return offer == Offer::OneLife ? 5 : 25; }

/// Whether the energy really rose.
bool addEnergy(int lives) {
    // The result is compared with the energy now stored. A negative one counts as 0, so going from
    // -1 to 0 is no rise.
    const int before = Utils::changeEnergy(lives);
    return energy::stored() > std::max(before, 0);
}

/// Whether the player got anything.
bool deliver(Offer offer) {
    const int slots = energy::slots();
    switch (offer) {
        case Offer::OneLife: return addEnergy(1);
        case Offer::FiveSlots:
            if (slots >= energy::kMostSlots) return false;
            store.set(keys::kEnergySlots, energy::kMostSlots);
            return true;
        case Offer::WholeDay:
            // The lives come first: when they raise nothing, no day is started and the offer costs
            // nothing.
            if (!addEnergy(slots)) return false;
            store.set(keys::kEnergyEndDate, Utils::lowresTime() + kSecondsPerDay);
            return true;
        default: return false;
    }
}

void buy(Offer offer) {
    if (wallet::balance(Currency::Diamonds) < priceOf(offer)) return sendToShopFor(Currency::Diamonds);
    // Delivering before charging keeps a press that changes nothing free. The event goes out last,
    // so it reports the balance after the charge.
    if (!deliver(offer)) return;
    wallet::add(Currency::Diamonds, -priceOf(offer));
    Utils::sendFlurry(offer == Offer::FiveSlots ? "EnergySlots" : "EnergyAdd",
                      {diamondsParameter(), {"value", std::to_string(static_cast<int>(offer))}});
}

}  // namespace

EnergyAlert::EnergyAlert()
    : GenericAlert(LocalizedString("0090", "ENERGY SHOP"), LocalizedString("0091", "You are full of energy!"),
                   LocalizedString("0335", "OK")) {
    const int energy = energy::stored();
    const int slots = energy::slots();
    // With every present slot filled but room for more slots, this is false and only the slots
    // offer shows.
    const bool wantsNothing = energy >= energy::kMostSlots && slots >= energy::kMostSlots;
    textLabel->setVisible(wantsNothing);
    mainButton->setVisible(wantsNothing);
    spareMenu->addChild(CrystalsBox::createCrystalsBox(true));
    addChild(EnergyBox::createEnergyBox(false));

    if (energy < slots) {
        refillButton = addOffer(Offer::OneLife, {"0096", "Refill now one life paying diamonds"});
        if (AdsHandler::getShared()->isRewardedVideoAvailable()) {
            videoButton = addOffer(Offer::Video, {"0097", "Refill now one life watching a video"});
        } else {
            // Rows are added only in this constructor, so a video that arrives later gets none in
            // this alert.
            AdsHandler::getShared()->cacheRewardedVideo(nullptr);
        }
    }
    if (slots < energy::kMostSlots) {
        slotsButton = addOffer(Offer::FiveSlots, {"0092", "Increase permanently energy capacity to 5 slots"});
    }
    // Without the video at most two rows are used, the lower at 190, which leaves space for the
    // picture beneath.
    if (!wantsNothing && !videoButton) addSprite(*box, "energy_snack.png", {box->width() / 2, 28}, anchor::kBottom);
}

// showRewardedVideo was given a bare pointer to this alert, so the listeners are reset before it
// goes.
EnergyAlert::~EnergyAlert() { AdsHandler::getShared()->resetListerners(); }

MenuItem* EnergyAlert::addOffer(Offer offer, const TextId& text) {
    // Each call takes the next row down, at 260, 190, then 120 above the box's bottom, so the
    // order of calls is the order on screen.
    const Vec2 row = box->bounds().origin + Vec2{0, 260 - 70 * rows_++};
    container->addChild(makeLabel(localized(text), {.size = 22,
                                                    .box = {380, 50},
                                                    .horizontal = HAlign::Left,
                                                    .anchor = anchor::kLeft,
                                                    .position = row + Vec2{185, 0}}));

    const bool isVideo = offer == Offer::Video;
    GameButton* button = boxMenu->addChild(
        isVideo ? GameButton::createGameButton(ButtonSkin::RewardedVideo, "")
                : GameButton::createGameButton(ButtonSkin::SmallDiamondPrice, std::to_string(priceOf(offer))));
    button->setScale(isVideo ? 0.7f : 1);
    button->setPosition(row + Vec2{0.2f * box->width(), 0});
    button->setCallback([this, offer] { menuPressed(offer); });
    return button;
}

void EnergyAlert::menuPressed(Offer offer) {
    if (videoPending) return;
    if (offer != Offer::Video) return buy(offer);
    setVideoPending(true);
    AdsHandler::getShared()->showRewardedVideo(this);
}

// Both items are switched off while a video is out, so that they cannot close the alert before its
// result arrives.
void EnergyAlert::setVideoPending(bool pending) {
    videoPending = pending;
    dimItem->setEnabled(!pending);
    closeItem->setEnabled(!pending);
}

void EnergyAlert::onRewardResult(bool rewarded) {
    setVideoPending(false);
    if (rewarded) {
        Utils::changeEnergy(1);
        Utils::sendFlurry("EnergyRewarded", {{"value", "1"}});
    }
    AdsHandler::getShared()->resetListerners();
    closeAlert(CloseReason::Outside);
}

}  // namespace mippo
