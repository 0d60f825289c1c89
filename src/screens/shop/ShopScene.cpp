/*
 * Deals cards into the player's slots before a level, and sells shuffles and further slots.
 * `refreshPage` drives it: it hides the controls, deals with `dealSlots`, lays cards and slot
 * offers on the table and, after a fixed delay, lets `activateCards` turn the cards over and bring
 * the controls back. Shuffling and buying a slot both end in another `refreshPage`. Locks live
 * only in the records on the table, so they must be read before it is cleared, while the dealt
 * cards are stored. Presses on slot offers are ignored until the cards have been turned.
 */
#include "screens/shop/ShopScene.h"

#include <algorithm>

#include "engine/Engine.h"
#include "screens/common/ScreenParts.h"
#include "services/Services.h"
#include "ui/BackgroundAnim.h"
#include "ui/LoadingAnim.h"
#include "ui/Widgets.h"
#include "ui/alerts/Notices.h"

namespace mippo {
namespace {

constexpr int kShufflePrices[] = {10, 30, 50, 75, 100, 150};
constexpr float kPlaceOffsets[kMaxCardSlots] = {0, -275, 275};
// Matches the actions in `layOut`: 1 second of flight, 0.4 of rest and 0.1 of narrowing. Changing
// one without the other would turn the cards too early or too late.
constexpr float kDealSeconds = 1.5f;
constexpr int kDealtZ = 100;

int slotCount() { return std::clamp(store.get(keys::kCardSlots), 1, kMaxCardSlots); }

int shufflePrice(std::size_t earlierShuffles) {
    // Beyond the table the last price stays: 0 earlier shuffles cost 10, 5 cost 150, and 9 still
    // 150.
    return kShufflePrices[std::min(earlierShuffles, std::size(kShufflePrices) - 1)];
}

/// Chooses each slot's card for the level. A card stays stored for its slot until a shuffle or the level's end.
std::vector<ItemRecord> dealSlots(const std::vector<int>& locked) {
    const LevelMode mode = utils().currentMode;
    // Begins with the locked cards of all slots, so that a draw for an early slot is already told
    // of a card locked in a later one; each card dealt then joins them.
    std::vector<int> taken = locked;
    std::vector<ItemRecord> records;
    utils().cleanCurCards();
    for (int slot = 0; slot < slotCount(); ++slot) {
        const bool isLocked = locked[slot] != kNoCard;
        int card = store.get(keys::slotCard(slot, mode));
        // A stored card wins, so reopening the shop before the level shows the same deal. After a
        // shuffle has cleared the slots, a locked card comes back from `locked`, and only the
        // other slots draw.
        if (card < 0) card = isLocked ? locked[slot] : utils().getRandomCard(digitOf(mode), taken);
        utils().addCurCards(card);
        store.set(keys::slotCard(slot, mode), card);
        taken.push_back(card);

        ItemRecord& record = records.emplace_back(utils().getItem(card));
        record.setNumber(item::kLocked, isLocked ? 1 : 0);
        record.setNumber(item::kActive, isLocked ? item::kFaceUp : item::kFaceDown);
    }
    store.flush();
    return records;
}

bool isFaceDownCard(const ScrollItem& card) {
    return card.type == ItemType::Card && card.record.number(item::kActive) == item::kFaceDown;
}

}  // namespace

ShopScene::ShopScene(LevelId level, bool noBack) : level_(level) {
    addChild(BackgroundAnim::createBackgroundAnim(Backdrop::Cheese));
    Menu* menu = addChild(make<Menu>(), 1);
    backButton_ = addBackButton(*menu, [this] { menuPressed(Button::Back); });
    backButton_->setVisible(!noBack);
    // The back key can still reach `leave`, which tests this flag to refuse it.
    backButton_->setEnabled(!noBack);
    addControls(*menu);
    currencyBox_ = menu->addChild(CrystalsBox::createCrystalsBox(true));
    addTitleBeside(*currencyBox_, *this, LocalizedString("0129", "CARD BONUS"), *backButton_);

    refreshPage();
    listenToBackKey([this] { menuPressed(Button::Back); });
}

void ShopScene::addControls(Menu& menu) {
    const Rect safe = safeArea();
    playButton_ = addButton(menu, "button_play.png", {safe.right() - 60, safe.bottom() + 60},
                            [this] { menuPressed(Button::Play); });
    playButton_->setScale(0.5f);
    playButton_->setOpacity(0);
    playButton_->run(pulse(1, 0.6f, 0.5f));

    shuffleLabel_ = addChild(makeLabel(LocalizedString("0125", "Shuffle cards"),
                                       {.size = 24,
                                        .box = {width() - 2 * backButton_->width(), backButton_->height()},
                                        .outline = 1,
                                        .anchor = anchor::kBottom,
                                        .position = {width() / 2, 75}}));
    shuffleButton_ = addTextButton(menu, ButtonSkin::CheesePrice, std::to_string(shufflePrice(0)), Button::Shuffle);
    shuffleButton_->placeAt({width() / 2, kScreenMargin}, anchor::kBottom);
    buyButton_ = addTextButton(menu, ButtonSkin::Yellow, LocalizedString("0063", "Buy cards"), Button::BuyCards);
    buyButton_->placeAt(safe.origin + Vec2{kScreenMargin, kScreenMargin}, anchor::kBottomLeft);
}

GameButton* ShopScene::addTextButton(Menu& menu, ButtonSkin skin, std::string_view text, Button button) {
    GameButton* item = menu.addChild(GameButton::createGameButton(skin, text));
    item->setCallback([this, button] { menuPressed(button); });
    return item;
}

// The controls duck out of the window for each deal, and rise again after it.
void ShopScene::showControls(bool shown) {
    // The moves are relative, so hiding twice would push the controls 200 further down, and one
    // showing would not bring them back. The play button's visibility stands for that of the whole
    // group.
    if (playButton_->isVisible() == shown) return;
    const float seconds = shown ? 1 : 0.1f;
    playButton_->setVisible(shown);
    playButton_->run(shown ? fadeIn(seconds) : fadeOut(seconds));
    for (Node* control : std::initializer_list<Node*>{buyButton_, shuffleLabel_, shuffleButton_}) {
        control->setVisible(shown);
        control->run(moveBy(seconds, {0, shown ? 200 : -200}));
    }
}

std::vector<int> ShopScene::lockedCards() const {
    std::vector<int> locked(kMaxCardSlots, kNoCard);
    // Cards are laid out before offers, so a place doubles as the slot number that `dealSlots`
    // uses. On the first deal the table is empty and nothing is locked.
    for (std::size_t place = 0; place < table_.size(); ++place) {
        const ItemRecord& record = table_[place]->record;
        if (record.number(item::kLocked) == 1) locked[place] = record.number(item::kId);
    }
    return locked;
}

void ShopScene::refreshPage() {
    cardsReady_ = false;
    showControls(false);
    std::vector<ItemRecord> records = dealSlots(lockedCards());
    // One slot gives one card and two offers, two slots give two cards and one offer: three places
    // are filled either way.
    if (slotCount() < 2) records.push_back(utils().getItem(item::kSecondSlot));
    if (slotCount() < 3) records.push_back(utils().getItem(item::kThirdSlot));

    // Emptied before the new cards are laid out, because `layOut` takes the next place from the
    // table's size.
    for (ScrollItem* card : std::exchange(table_, {})) card->removeFromParent();
    for (const ItemRecord& record : records) layOut(record);
    runAfter(kDealSeconds, [this] { activateCards(); });
}

void ShopScene::layOut(const ItemRecord& record) {
    const Vec2 place = size().centre() + Vec2{kPlaceOffsets[table_.size()], 15};
    ScrollItem* card = addChild(ScrollItem::createScrollItem(static_cast<int>(table_.size()) + 1, record));
    table_.push_back(card);
    card->placeAt(place, anchor::kCentre);
    card->button->setCallback([this, card] { itemPressed(*card); });
    card->button->setVisible(card->type == ItemType::CardSlot);
    // Locked cards and offers appear in place; face-down cards fly in from beyond the right and
    // lower edges, turning twice on the way.
    if (!isFaceDownCard(*card)) return;

    card->setZ(kDealtZ);
    card->setPosition(place + Vec2{width(), -height()});
    card->run(sequence(spawn(moveTo(1, place), rotateBy(1, 720)), delay(0.4f), scaleTo(0.1f, 0.1f, 1)));
}

void ShopScene::activateCards() {
    cardsReady_ = true;
    showControls(true);
    for (ScrollItem* card : table_) {
        if (!isFaceDownCard(*card)) continue;
        // The face changes while the card is a tenth of its width; widening it again completes the
        // turn.
        card->record.setNumber(item::kActive, item::kFaceUp);
        card->updateItem();
        card->stopAllActions();
        card->run(scaleTo(0.1f, 1));
    }
}

void ShopScene::menuPressed(Button button) {
    if (!Utils::clickDelayer()) return;
    switch (button) {
        case Button::Play: play(); break;
        case Button::Shuffle: shuffle(); break;
        case Button::BuyCards: routes::openDiamondShop(ShopPage::Everything); break;
        case Button::Back: leave(); break;
    }
}

void ShopScene::play() {
    if (std::exchange(starting_, true)) return;
    Node* overlay = addChild(LoadingAnim::createLoadingAnim([this] { startLevel(); }), LoadingAnim::kZ);
    // Nothing can be bought any more: the level would start before the player saw it.
    addTapCatcher(*overlay, {});
}

void ShopScene::startLevel() {
    starting_ = false;
    utils().startLevel(level_, *this, false);
}

void ShopScene::shuffle() {
    // With two slots, both locked, one of the three entries is `kNoCard`, which leaves 2 locked
    // and nothing to shuffle.
    const auto lockedCount = kMaxCardSlots - std::ranges::count(lockedCards(), kNoCard);
    if (lockedCount >= slotCount()) {
        addChild(makeNotice({"0123", "No slots to shuffle"}, {"0128", "You locked all the slots!"}), GenericAlert::kZ);
        return;
    }
    const int price = shufflePrice(shuffles_);
    if (!wallet::spend(Currency::Cheese, price)) return sendToShopFor(Currency::Cheese);

    // The price to pay was read before this count goes up, so the label shows the next one: the
    // first shuffle costs 10 and leaves 30 on the button.
    shuffleButton_->label->setText(std::to_string(shufflePrice(++shuffles_)));
    // Without this, `dealSlots` would find the stored cards and deal them again. The locks survive
    // on the table.
    utils().clearSlotCards();
    refreshPage();
    Utils::sendFlurry("ShopReshuffle",
                      {{"coins", std::to_string(wallet::balance(Currency::Cheese))}, {"value", std::to_string(price)}});
}

void ShopScene::leave() {
    if (!backButton_->isEnabled()) return;
    Utils::changeEnergy(-1);
    closeScreen();
}

void ShopScene::itemPressed(const ScrollItem& offer) {
    if (!Utils::clickDelayer() || !cardsReady_) return;
    const int slot = offer.record.number(item::kValue);
    const int cost = offer.record.number(item::kCost);
    // Slots are sold in order: with one slot open, the offer of slot 3 is not 2 and is refused.
    if (slot != slotCount() + 1) {
        addChild(makeNotice({"0122", "MORE SLOTS"},
                            {"0124", "Unlock second card slot before unlocking the third card slot."}),
                 GenericAlert::kZ);
        return;
    }
    if (wallet::balance(Currency::Diamonds) < cost) return sendToShopFor(Currency::Diamonds);

    store.set(keys::kCardSlots, slot);
    wallet::add(Currency::Diamonds, -cost);
    // Locks the cards that lie on the table, so that the deal below draws only for the new slot.
    for (ScrollItem* card : table_) {
        if (card->type == ItemType::Card) card->record.setNumber(item::kLocked, 1);
    }
    Utils::sendFlurry("ShopAddSlot", {diamondsParameter(), {"value", std::to_string(cost)}});
    refreshPage();
}

void ShopScene::helpPressed() { Utils::clickDelayer(); }

}  // namespace mippo
