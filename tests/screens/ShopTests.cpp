/*
 * Buys, shuffles and claims on the shop, collection and energy screens, and checks balances and
 * goods before and after. Most tests set the balances in the save first, then open the screen,
 * then find the item's card and tap its button. Several spend down to an exact sum, so a wrong
 * price or a double charge shows at once. Deals are animated, and tests that go on to use the
 * dealt cards wait for them.
 */
#include "screens/CollectionScene.h"
#include "screens/energy/EnergyBox.h"
#include "screens/rewards/BonusActivation.h"
#include "screens/shop/ShopScene.h"
#include "support/ScreenTest.h"

namespace mippo {
namespace {

class Shops : public ScreenTest {
protected:
    static constexpr float kDealSeconds = 3;

    // Finds a card by its content: its record must contain all the fields of the item and may hold
    // more. std::ranges::includes needs both records in sorted order. A missing card throws, which
    // ends the test with the item's number instead of a null pointer.
    ScrollItem& cardFor(int id) const {
        const auto cards = driver.findAll<ScrollItem>();
        const auto found = std::ranges::find_if(cards, [wanted = utils().getItem(id)](const ScrollItem* card) {
            return std::ranges::includes(card->record, wanted);
        });
        if (found == cards.end()) throw playtest::Failure("no card shows item " + std::to_string(id));
        return **found;
    }
    /// Drags the strip until the item's button is in view, and taps it.
    void buy(int id) {
        // Each drag moves 200 points in a second, too slowly to glide past the card. The limit of
        // nine keeps a strip that does not move from looping forever.
        for (int drags = 0; drags < 9 && cardFor(id).worldBounds().right() > windowSize().width; ++drags) {
            driver.drag(1, {{600, 400}, {400, 400}});
        }
        tap(*cardFor(id).button);
    }
};

TEST_F(Shops, EveryPurchaseWithEnoughExactlyEnoughAndTooLittle) {
    const struct {
        const char* screen;
        int page, item;
        keys::Number pays;
        int price;
        std::function<int()> gains;
        int gain;
    } purchases[] = {
        {"CrystalsScene", 1, 631, keys::kCheese, 300, diamonds, 2},
        {"CrystalsScene", 1, 632, keys::kCheese, 1500, diamonds, 10},
        {"CrystalsScene", 0, 633, keys::kCheese, 3000, diamonds, 18},
        {"CrystalsScene", 0, 634, keys::kCheese, 5000, diamonds, 28},
        {"CrystalsScene", 0, 651, keys::kCheese, 250, cardLevelsInAll, 1},
        {"CrystalsScene", 0, 655, keys::kCheese, 1000, cardLevelsInAll, 5},
        {"ShopScene", 1052, 702, keys::kDiamonds, 10, [] { return store.get(keys::kCardSlots); }, 1},
        {"CollectionScene", 2, 663, keys::kDiamonds, utils().getItem(663).number(item::kCost),
         [] { return store.get(keys::costumeOwned(Costume::Wixy)); }, 1},
    };
    for (const auto& each : purchases) {
        // More than enough, exactly enough, and one too few. For item 631 at 300 these are
        // balances of 307, 300 and 299, which must end at 7, 0 and an untouched 299.
        for (const int spare : {7, 0, -1}) {
            SCOPED_TRACE(testing::Message() << "item " << each.item << " with " << spare << " to spare");
            store.set(each.pays, each.price + spare);
            // Takes back what an earlier round bought; otherwise the slot or costume would already
            // be owned and there would be nothing to gain.
            store.set(keys::kCardSlots, 1);
            store.set(keys::costumeOwned(Costume::Wixy), 0);
            // Resets the costume both in memory and in the save, as the two are kept separately.
            store.set(keys::kCostume, idOf(utils().currentCostume = Costume::Mippo));
            open(each.screen, each.page, kDealSeconds);
            const int before = each.gains();
            buy(each.item);

            const bool affordable = spare >= 0;
            EXPECT_EQ(store.get(each.pays), affordable ? spare : each.price + spare);
            EXPECT_EQ(each.gains() - before, affordable ? each.gain : 0);
            // Exactly one of the two may hold: either the purchase went through or a message said
            // what was lacking.
            EXPECT_NE(shows("Not enough cheese") || shows("Not enough diamonds"), affordable);
        }
    }
}

TEST_F(Shops, ABalanceThatADamagedSaveHoldsBelowZeroCountsAsNone) {
    store.set(keys::kDiamonds, -5);
    store.set(keys::kCheese, 300);
    open("CrystalsScene", 1, kDealSeconds);
    EXPECT_FALSE(shows("-5"));
    buy(631);
    // The 2 diamonds bought are added to 0 and not to -5, which would leave -3.
    EXPECT_EQ(std::pair(diamonds(), cheese()), std::pair(2, 0));
}

TEST_F(Shops, ABoxLateInTheGameChargesOnlyForTheCardsItCanGive) {
    const struct {
        int box, levelsLeft, price;
    } boxes[] = {
        {item::kFiveCardBox, 1, 200},
        {item::kFiveCardBox, 3, 600},
        {item::kFiveCardBox, 0, 0},
        {item::kOneCardBox, 0, 0},
    };
    for (const auto& [box, levelsLeft, price] : boxes) {
        SCOPED_TRACE(testing::Message() << "box " << box << " with " << levelsLeft << " levels left to deal");
        store.set(keys::kCheese, 1000);
        open("CrystalsScene");
        // The levels change after the screen has opened, so the charge must follow what can be
        // given at the moment of the tap.
        raiseEveryCardToTheTop();
        int lowered = 0;
        for (const CardDetails& card : utils().cards) {
            // Cards of a rarity above 3 do not come from boxes, so lowering one would leave a
            // level that no box can fill.
            const bool inBoxes = card.rarity <= 3;
            if (!inBoxes || lowered == levelsLeft) continue;
            Utils::setCardLevel(card.id, kMaxCardLevel - 1);
            ++lowered;
        }
        buy(box);
        driver.wait(5);

        EXPECT_EQ(cheese(), 1000 - price);
        // Each lowered card lacked one level, so all cards must be back at the top, with no level
        // lost on a card that was already full.
        EXPECT_EQ(cardLevelsInAll(), static_cast<int>(utils().cards.size()) * kMaxCardLevel);
        auto* chest = driver.find<BonusActivation>();
        ASSERT_EQ(chest != nullptr, levelsLeft > 0);
        if (chest) {
            // Searches inside the chest only, since the shop beneath has items of the same type.
            EXPECT_EQ(std::ssize(playtest::findAll<ScrollItem>(*chest)), levelsLeft);
        }
    }
}

TEST_F(Shops, ThePagerFollowsDragsFlicksAndItsDots) {
    open("CrystalsScene");
    const Node& strip = *driver.find<Pager>()->itemsLayer;
    // Six items of 290 points each; this is the position at which the last one touches the
    // window's right edge.
    const float end = windowSize().width - 6 * 290;
    const auto after = [&](float seconds, Vec2 from, Vec2 to) {
        driver.drag(seconds, {from, to});
        calmDown();
        return strip.x();
    };
    EXPECT_EQ(after(1, {400, 400}, {600, 400}), 0);
    EXPECT_EQ(after(1, {600, 400}, {500, 400}), -100);
    // Moves 100 points with the finger and glides about 100 more, from -100 to -300.
    EXPECT_NEAR(after(0.1f, {600, 400}, {500, 400}), -300, 20);
    EXPECT_EQ(after(3, {900, 400}, {100, 400}), end);
    // A drag that goes nowhere is a tap, here on the dot that brings the strip halfway.
    EXPECT_NEAR(after(0.1f, {569, 30}, {569, 30}), end / 2, 1);
}

TEST_F(Shops, ShufflingGetsDearerKeepsLockedCardsAndIsFreeWhenAllAreLocked) {
    store.set(keys::kCardSlots, 2);
    // Pays for the seven shuffles below and leaves 149, one short of the eighth at 150.
    store.set(keys::kCheese, 10 + 30 + 50 + 75 + 100 + 150 + 150 + 149);
    open("MenuScene");
    raiseEveryCardToTheTop();
    open("ShopScene", {}, kDealSeconds);
    const ShopScene& shop = *driver.find<ShopScene>();
    const int kept = utils().currentCards.front();
    tap(*shop.table()[0]->lockItem);

    std::set<int> dealt;
    for (const int price : {10, 30, 50, 75, 100, 150, 150}) {
        const int before = cheese();
        press("button_coin");
        EXPECT_EQ(before - cheese(), price);
        driver.wait(kDealSeconds);
        // The locked card stays in its slot, and the free slot must not be dealt the same card
        // again.
        EXPECT_THAT(utils().currentCards, testing::ElementsAre(kept, testing::Ne(kept)));
        dealt.insert(utils().currentCards.back());
    }
    // Seven deals have to bring at least two different cards, or the shuffle changed nothing.
    EXPECT_GT(dealt.size(), 1u);
    press("button_coin");
    EXPECT_TRUE(shows("Not enough cheese"));
    back();

    store.set(keys::kCheese, 150);
    // With both slots locked nothing can be dealt, so the 150 that would just cover the price must
    // stay.
    tap(*shop.table()[1]->lockItem);
    press("button_coin");
    EXPECT_TRUE(shows("No slots to shuffle"));
    EXPECT_EQ(cheese(), 150);
}

TEST_F(Shops, SlotsAreBoughtInOrderAndTheDealSurvivesLeaving) {
    // Pays for the second and the third slot exactly, so the refused attempt at the third must not
    // have cost anything.
    store.set(keys::kDiamonds, 35);
    open("MenuScene");
    raiseEveryCardToTheTop();
    open("ShopScene", {}, kDealSeconds);
    const int first = utils().currentCards.front();
    buy(item::kThirdSlot);
    EXPECT_TRUE(shows("MORE SLOTS"));
    press("OK");
    for (const int slot : {item::kSecondSlot, item::kThirdSlot}) {
        buy(slot);
        driver.wait(kDealSeconds);
    }
    EXPECT_EQ(diamonds(), 0);
    const std::vector<int> hand = utils().currentCards;
    // The new slots add their cards behind the first one, which must not be dealt again.
    EXPECT_THAT(hand, testing::ElementsAre(first, testing::_, testing::_));

    back();
    open("ShopScene");
    EXPECT_EQ(utils().currentCards, hand);
}

TEST_F(Shops, AHurriedShuffleLeavesTheControlsInPlaceAndNoneIsSoldOnceTheLevelLoads) {
    open("ShopScene", {}, kDealSeconds);
    const MenuItem& shuffle = *driver.button("button_coin");
    const float restingY = shuffle.y();
    press("button_coin");
    // Waits until the button, on its way back, is at most 30 points below the window's bottom
    // edge, so that the tap lands while it still moves.
    ASSERT_TRUE(driver.runUntil([&] { return shuffle.isVisible() && shuffle.y() > -30; }));
    driver.tap(Vec2{shuffle.x(), 10});
    driver.wait(kDealSeconds);
    // The hurried tap counts as a second shuffle, at 30 after the first at 10.
    EXPECT_EQ(cheese(), 500 - 10 - 30);
    EXPECT_NEAR(shuffle.y(), restingY, 0.1f);

    press("button_play");
    // The level is loading by now, so this press must not be charged.
    driver.press("button_coin");
    EXPECT_EQ(cheese(), 500 - 10 - 30);
}

TEST_F(Shops, AnAchievementIsClaimedOnce) {
    store.set(keys::kStuns, 10'000);
    open("MenuScene");
    press("button_collections");
    press("Achievement");
    const ItemRecord reached = utils().getActivatedAchivements().at(0);
    // The reward may be paid in either currency, so the sum of both is compared.
    const int worthBefore = cheese() + diamonds();
    const auto cards = driver.findAll<ScrollItem>();
    const ScrollItem& card =
        **std::ranges::find(cards, reached.text(item::kIap), [](auto* each) { return each->record.text(item::kIap); });
    while (card.worldBounds().right() > windowSize().width) driver.drag(1, {{600, 300}, {400, 300}});

    // The place is kept before the first tap, so all four land on the same spot whatever the claim
    // does to the card.
    const Vec2 button = card.button->worldBounds().centre();
    for (int taps = 0; taps < 4; ++taps) driver.tap(button);
    EXPECT_EQ(cheese() + diamonds(), worthBefore + reached.number(item::kValue));
    EXPECT_THAT(utils().getActivatedAchivements(), testing::Not(testing::Contains(reached)));
}

TEST_F(Shops, AWordIsHuntedAndClaimed) {
    open("MenuScene");
    utils().getNextLetter(LevelMode::Maze);
    const std::string word = store.get(keys::kSearchWord);
    // One opening of GameoverScene for each letter has to complete the word.
    for (std::size_t letters = 0; letters < word.size(); ++letters) open("GameoverScene", 1, 0);
    open("CollectionScene");
    EXPECT_TRUE(driver.find<CollectionScene>()->wordBadge->isVisible());

    const int levelsBefore = cardLevelsInAll();
    press("Word");
    press("CLAIM PRIZE");
    press("box_quit");
    EXPECT_EQ(cardLevelsInAll(), levelsBefore + 1);
    EXPECT_EQ(driver.button("CLAIM PRIZE"), nullptr);
    // Claiming clears the found word and picks a different one to hunt, so the same word cannot be
    // claimed again.
    EXPECT_EQ(store.get(keys::kFoundWord), "");
    EXPECT_NE(store.get(keys::kSearchWord), word);
}

TEST_F(Shops, AnEnergyOfferThatChangesNothingTakesNoDiamonds) {
    store.set(keys::kEnergy, 1);
    store.set(keys::kDiamonds, 60);
    open("EnergyAlert");
    press("button_diamond_small");
    press("25");
    // The slots bought for 25 leave 35 diamonds. This second offer would change nothing any more,
    // so those 35 must remain.
    press("5");
    EXPECT_EQ(std::pair(diamonds(), store.get(keys::kEnergySlots)), std::pair(35, 5));
}

TEST_F(Shops, EnergyGrowsBackEveryFiveMinutesWhileItsBoxShows) {
    store.set(keys::kEnergy, 0);
    // Opened without waiting, so that the countdown starts from the full five minutes.
    open("EnergyAlert", {}, 0);
    driver.device().advance(55);
    driver.step();
    // 300 - 55 = 245 seconds, shown as 4:05.
    EXPECT_TRUE(shows("4:05"));
    driver.device().advance(600);
    driver.step();
    // 655 seconds have passed in all, which makes two full periods of 300: two of the four slots
    // are filled.
    EXPECT_EQ(std::pair(countOf("energy_on.png"), countOf("energy_off.png")), std::pair(2L, 2L));
}

}  // namespace
}  // namespace mippo
