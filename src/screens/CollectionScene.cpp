/*
 * Shows the player's cards, achievements, costumes and word hunt on four tabs, and handles what is
 * claimed or chosen there. Pressing a tab sets currentTab and calls refreshPage, which redraws the
 * badges, the tabs and the page from the stored state. Taps on items come back through
 * itemPressed, and the word prize through the panel's button. Those handlers write the new state
 * first and refresh afterwards, because the page and the badges read it back.
 */
#include "screens/CollectionScene.h"

#include <algorithm>

#include "engine/Engine.h"
#include "screens/rewards/BonusActivation.h"
#include "screens/rewards/CrystalsAnim.h"
#include "services/Services.h"
#include "ui/BackgroundAnim.h"
#include "ui/Widgets.h"
#include "ui/alerts/Notices.h"

namespace mippo {
namespace {

using Tab = CollectionScene::Tab;

// In the order of the Tab values: the position is cast to Tab when a tab is pressed and is also
// the index into tabs_.
constexpr TextId kTabTitles[] = {{"0120", "Card"}, {"0500", "Achievement"}, {"0140", "Costume"}, {"0080", "Word"}};
constexpr int kTabCount = std::size(kTabTitles);
constexpr float kTabPitch = 142;
constexpr Costume kCostumeOrder[] = {Costume::Mippo, Costume::Brollo, Costume::Wixy, Costume::Winter};
/// An achievement's reward counts in diamonds up to this, and in cheese above it.
constexpr int kMostDiamonds = 10;

// Gives copies, in the order in which the pager is to show them. The Word tab never asks for
// records, as refreshPage turns off before that.
std::vector<ItemRecord> recordsOn(Tab tab) {
    std::vector<ItemRecord> records;
    if (tab == Tab::Achievements) {
        records = utils().achievements;
    } else if (tab == Tab::Costumes) {
        for (const Costume costume : kCostumeOrder) records.push_back(utils().getItem(idOf(costume)));
    } else {
        for (const CardDetails& card : utils().cards) {
            // Cards still at level 0 are left out.
            if (Utils::getCardLevel(card.id) > 0) records.push_back(utils().getItem(card.id));
        }
    }
    return records;
}

}  // namespace

CollectionScene::CollectionScene() {
    // Comes first, so that the achievements list is ready before a page or a badge reads it.
    utils().initAchievements();
    addChild(BackgroundAnim::createBackgroundAnim(Backdrop::Cheese));
    buttonMenu = addChild(make<Menu>(), 1);
    backItem = addBackButton(*buttonMenu, closeScreen);
    currencyBox = buttonMenu->addChild(CrystalsBox::createCrystalsBox(true));
    addTitleIfRoom(*currencyBox, *this, LocalizedString("0381", "COLLECTION"), *backItem);
    pager = addChild(make<Pager>());

    // Centres the row unless that would run into the back button. In a width of 1000 the four tabs
    // take 568 and start at 216; a back button 210 wide pushes them to 230.
    addTabs(std::max(backItem->width() + 20, (width() - kTabPitch * kTabCount) / 2));
    achievementBadge = addBadge(Tab::Achievements);
    wordBadge = addBadge(Tab::Word);
    listenToBackKey(closeScreen);
}

void CollectionScene::addTabs(float left) {
    for (int i = 0; i < kTabCount; ++i) {
        const bool isLast = i == kTabCount - 1;
        const auto picture = [&](const char* state) {
            // The two end tabs share one picture, mirrored for the last, and the tabs between them
            // use another.
            auto sprite = make<Sprite>(format("tab_%s_%s.png", i == 0 || isLast ? "lateral" : "central", state));
            sprite->setFlippedX(isLast);
            return sprite;
        };
        MenuItem* tab = buttonMenu->addChild(make<MenuItem>(picture("off"), [this, i] { menuPressed(Tab{i}); }));
        tab->setSelectedImage(picture("on"));
        tab->placeAt({left, height() - 100}, anchor::kTopLeft);
        tab->addChild(
            makeLabel(localized(kTabTitles[i]), {.size = 20, .box = {136, 55}, .position = tab->size().centre()}));
        tabs_.push_back(tab);
        // One point less than the width, so that neighbouring tabs overlap by a point and leave no
        // seam.
        left += tab->width() - 1;
    }
}

CountBadge* CollectionScene::addBadge(Tab tab) {
    // Reads the tab's place, so addTabs must have run before this.
    const Rect tabBox = tabs_[static_cast<int>(tab)]->bounds();
    CountBadge* badge = addChild(make<CountBadge>(), 99);
    badge->placeAt({tabBox.right(), tabBox.top()}, {1, 0.7f});
    badge->setScale(0.7f);
    return badge;
}

void CollectionScene::onEnter() {
    // Refreshed on entering and not just when built, since the balance may have changed while
    // another screen was showing.
    currencyBox->updateCrystalsBox();
    refreshPage();
}

void CollectionScene::menuPressed(Tab tab) {
    currentTab = tab;
    refreshPage();
}

void CollectionScene::refreshPage() {
    refreshBadge();
    for (int i = 0; i < kTabCount; ++i) tabs_[i]->setSelected(Tab{i} == currentTab);
    // The word hunt is a single panel and not a list of cards, so it fills the pager itself.
    if (currentTab == Tab::Word) return showWordHunt();
    pager->showCards(recordsOn(currentTab), 187.5f, [this](ScrollItem& card) { itemPressed(card); });
}

void CollectionScene::refreshBadge() {
    // There is at most one word to claim, so the stored value serves only as a yes or no.
    wordBadge->setCount(store.get(keys::kCompletedWord) > 0 ? 1 : 0);
    achievementBadge->setCount(static_cast<int>(utils().getActivatedAchivements().size()));
}

// The panel is an alert's box, stripped of its dimming and its slide.
void CollectionScene::showWordHunt() {
    const bool complete = store.get(keys::kCompletedWord) > 0;
    const auto panel = GenericAlert::createGenericAlert(LocalizedString("0081", "WORD HUNT"),
                                                        LocalizedString("0082", "Collect Letters:"),
                                                        complete ? LocalizedString("0083", "CLAIM PRIZE") : "");
    panel->dimItem->setVisible(false);
    panel->closeItem->setVisible(false);
    // Must come before setY, or a running slide would go on moving the container away from the
    // height set here.
    panel->container->stopAllActions();
    panel->container->setY(-1.1f * height());
    panel->mainButton->setCallback([this, button = panel->mainButton] { claimWord(*button); });
    addLetterDice(*panel->container, store.get(keys::kFoundWord), height() / 2 - 10);

    // Takes away the previous tab's items, which would otherwise stay beneath the panel.
    pager->clear();
    pager->itemsLayer->addChild(panel);
}

// Items of other types, such as cards, do nothing when tapped.
void CollectionScene::itemPressed(ScrollItem& card) {
    if (card.type == ItemType::Achievement) claimAchievement(card);
    if (card.type == ItemType::Costume) chooseCostume(card.record);
}

void CollectionScene::claimAchievement(ScrollItem& card) {
    // Lets through only an achievement that is reached and not yet claimed, so the reward isn't
    // paid for one still open or already paid.
    if (card.record.number(item::kActive) != item::kReached) return;
    card.activate(item::kClaimed);
    // Paying the reward flushes this too, so that the two reach the disk together.
    store.set(keys::achievementState(card.record.text(item::kIap)), std::to_string(item::kClaimed));
    const int reward = card.record.number(item::kValue);
    // A value of 10 pays 10 diamonds, while 11 pays 11 cheese.
    const Amounts amounts = reward <= kMostDiamonds ? Amounts{.diamonds = reward} : Amounts{.cheese = reward};
    addChild(CrystalsAnim::createCrystalsAnim(amounts), GenericAlert::kZ);

    // Builds the list again from the stored states, so that the badge no longer counts this one.
    // The page itself isn't redrawn, as the card was already changed above.
    utils().initAchievements();
    refreshBadge();
}

void CollectionScene::chooseCostume(const ItemRecord& record) {
    const int state = record.number(item::kActive);
    // A costume that is already being worn needs no change.
    if (state >= item::kInUse) return;

    const Costume costume{record.number(item::kId)};
    // Putting on a costume that is already owned is free, so it passes the balance check below
    // with a cost of 0.
    const int cost = state == item::kNotOwned ? record.number(item::kCost) : 0;
    // Checked before anything is written, so a refusal leaves the ownership, the worn costume and
    // the balance as they were.
    if (wallet::balance(Currency::Diamonds) < cost) {
        addChild(makeNotEnoughAlert(Currency::Diamonds), GenericAlert::kTopZ);
        return;
    }
    if (state == item::kNotOwned) {
        store.set(keys::costumeOwned(costume), 1);
        Utils::sendFlurry("CostumeChanged", {{"value", keys::costumeOwned(costume).name}});
    }
    // Kept in two places: the running game reads this one, and the stored id below has to agree
    // with it.
    utils().currentCostume = costume;
    store.set(keys::kCostume, idOf(costume));
    wallet::add(Currency::Diamonds, -cost);
    // Redraws the whole page, because the costume worn before changes its state as well as the
    // tapped one.
    refreshPage();
}

void CollectionScene::claimWord(MenuItem& button) {
    // Read before completeWord runs, so that the event below names the word just claimed.
    const std::string word = store.get(keys::kSearchWord);
    button.setVisible(false);
    // Cleared before the prize is awarded; the badge and the panel both take this value as the
    // sign that a prize is waiting.
    store.save(keys::kCompletedWord, 0);
    Utils::completeWord();
    addChild(BonusActivation::opening(utils().awardCards(1)), GenericAlert::kZ + 1);
    Utils::sendFlurry("WordClaimed", {{"value", word}});
    // Only the badge is refreshed. The panel keeps its letters, without the button, until a tab is
    // pressed or the screen is entered again.
    refreshBadge();
}

}  // namespace mippo
