/*
 * Sells currency packs and card boxes from one row of cards. A press on a card reaches
 * `itemPressed`, which checks the balance and settles the trade: currency is exchanged through the
 * reward animation, which changes the wallet, and boxes go through `buyBox`. Real-money purchases
 * take a longer way: `buyWithMoney` only starts them, and the completion event later leads to
 * `iapCompleted`, which shows the diamonds without adding them.
 */
#include "screens/shop/CrystalsScene.h"

#include <cstdint>

#include "screens/common/ScreenParts.h"
#include "screens/rewards/BonusActivation.h"
#include "screens/rewards/CrystalsAnim.h"
#include "services/Services.h"
#include "ui/BackgroundAnim.h"
#include "ui/ToastAlert.h"
#include "ui/Widgets.h"
#include "ui/alerts/Notices.h"

namespace mippo {
namespace {

std::vector<ItemRecord> recordsOn(ShopPage page) {
    const auto& packs = item::kDiamondsForCheese;
    // The mixed page picks its packs one by one, so `kDiamondsForCheese` must keep at least four
    // entries.
    const std::vector<int> ids =
        page == ShopPage::DiamondsOnly
            ? std::vector<int>(std::begin(packs), std::end(packs))
            : std::vector<int>{item::kOneCardBox, packs[0], item::kFiveCardBox, packs[1], packs[2], packs[3]};
    std::vector<ItemRecord> records;
    records.reserve(ids.size());
    for (const int id : ids) records.push_back(utils().getItem(id));
    return records;
}

void buyWithMoney(const ItemRecord& pack) {
    // Built once, so that a failed start reports the same pack and diamonds as the attempt.
    const EventParameters parameters{
        diamondsParameter(), {"value", pack.text(item::kValue)}, {"inapp", pack.text(item::kIap)}};
    Utils::sendFlurry("CrystalsBuy", parameters);
    if (!Utils::iapStart(pack.text(item::kIap))) Utils::sendFlurry("CrystalsBuyFailed", parameters);
}

}  // namespace

CrystalsScene::CrystalsScene(ShopPage page) : records(recordsOn(page)) {
    addChild(BackgroundAnim::createBackgroundAnim(Backdrop::Cheese));
    pager = addChild(make<Pager>());
    pager->showCards(records, 177.5f, [this](ScrollItem& card) { itemPressed(card); });
    buttonMenu = addChild(make<Menu>());
    backItem = addBackButton(*buttonMenu, closePage);
    currencyBox = buttonMenu->addChild(CrystalsBox::createCrystalsBox(false));
    addTitleIfRoom(*currencyBox, *this, LocalizedString("0060", "MIPPO'S SHOP"), *backItem);

    WrapperX::sharedWrapperX()->delegate = this;
    // Of the three outcomes only completion shows anything; `iapFailed` does nothing.
    listenTo(events::kPurchaseCompleted, [this] { iapCompleted(); });
    listenTo(events::kPurchaseFailed, [this] { iapFailed(); });
    listenTo(events::kPurchaseCanceled, [this] { iapFailed(); });
    listenToBackKey(closePage);
}

void CrystalsScene::closePage() {
    if (!Utils::clickDelayer()) return;
    Utils::sendFlurry("CrystalsBack", {diamondsParameter()});
    closeScreen();
}

void CrystalsScene::itemPressed(const ScrollItem& card, Press kind) {
    if (!Utils::clickDelayer()) return;
    if (kind == Press::Close) return closeScreen();

    const int cost = card.record.number(item::kCost);
    const int value = card.record.number(item::kValue);
    switch (card.record.type()) {
        case ItemType::DiamondsForMoney: buyWithMoney(card.record); break;
        case ItemType::CheeseForDiamonds:
            if (!canAfford(Currency::Diamonds, cost)) break;
            // One call settles both sides: with cost 10 and value 500, it takes 10 diamonds and
            // adds 500 cheese at once.
            addChild(CrystalsAnim::createCrystalsAnim({.diamonds = -cost, .cheese = value}));
            break;
        case ItemType::DiamondsForCheese:
            if (!canAfford(Currency::Cheese, cost)) break;
            addChild(CrystalsAnim::createCrystalsAnim({.diamonds = value, .cheese = -cost}));
            break;
        case ItemType::CardBox:
            if (canAfford(Currency::Cheese, cost)) buyBox(card.record);
            break;
        default: break;
    }
}

bool CrystalsScene::canAfford(Currency currency, int cost) {
    const bool enough = wallet::balance(currency) >= cost;
    if (!enough) addChild(makeNotEnoughAlert(currency));
    return enough;
}

void CrystalsScene::buyBox(const ItemRecord& box) {
    const int boxSize = box.number(item::kValue);
    // The cards are dealt before anything is paid, because the price depends on how many come
    // back. With none, the return below leaves the cheese untouched.
    const std::vector<ItemRecord> cards = utils().awardCards(boxSize);
    if (cards.empty()) {
        ToastAlert::showOn(*this, LocalizedString("0112", "You already collect this bonus."));
        return;
    }
    // Late in the game fewer cards may be left to deal than the box holds: each card costs its share of the box.
    const std::int64_t price = std::int64_t{box.number(item::kCost)} * std::ssize(cards) / boxSize;
    // A box of 5 for 1000 with 3 cards left costs 600 by the sum above; the caller has already
    // checked the balance against the full 1000.
    wallet::add(Currency::Cheese, -static_cast<int>(price));
    addChild(BonusActivation::opening(cards));
    Utils::sendFlurry("BoxBuy",
                      {diamondsParameter(), {"value", box.text(item::kCost)}, {"inapp", box.text(item::kId)}});
}

void CrystalsScene::iapCompleted() {
    const int amount = store.get(keys::kLastPurchaseAmount);
    // `false` keeps the animation from adding the amount to the wallet; an amount of 0 or less
    // shows nothing.
    if (amount > 0) addChild(CrystalsAnim::createCrystalsAnim({.diamonds = amount}, false));
}

}  // namespace mippo
