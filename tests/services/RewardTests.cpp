// The catalogue, the wallet, achievements and the word hunt.

#include <limits>

#include "services/ServicesFixture.h"

namespace mippo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Rewards : public ServicesFixture {
protected:
    // Adds the packaged texts, which titles and descriptions come from, and keeps the test's own
    // folder.
    Rewards() { files::addSearchPath(MIPPO_CONTENT_DIR "/text/"); }

    static std::vector<std::string> waitingAchievements() {
        std::vector<std::string> goals;
        for (const ItemRecord& record : utils().getActivatedAchivements()) goals.push_back(record.text(item::kDesc));
        return goals;
    }

    static int offersOfLetter(LevelMode mode, int levels) {
        int offers = 0;
        while (levels-- > 0) offers += utils().getNextLetter(mode) != kNoLetter;
        return offers;
    }

    /// Plays levels until the word is complete, and returns the letters that they held.
    static std::string huntWord() {
        std::string letters;
        // The limit lets a hunt that never completes end with a wrong word instead of hanging the
        // test.
        for (int level = 0; level < 1000; ++level) {
            const char letter = utils().getNextLetter(LevelMode::Maze);
            if (letter == kNoLetter) continue;
            letters += letter;
            if (utils().takeNextLetter(LevelMode::Maze)) break;
        }
        return letters;
    }
};

TEST_F(Rewards, ARecordHoldsExactlyTheKeysOfItsKind) {
    const auto expect = [](int id, const std::map<std::string, std::string>& fields) {
        // Whole records are compared, so a surplus key fails as much as a missing one.
        ItemRecord expected;
        for (const auto& [key, value] : fields) expected["shop_item_" + key] = value;
        EXPECT_EQ(utils().getItem(id), expected) << id;
    };
    // At level 3 the card gives 5 + 3 * 2 = 11 seconds, the number in its description below.
    writeCards("770\t3\t2\t-\tHourglass\t5\t3\tglass.png\t0\n");
    Utils::setCardLevel(770, 3);

    // clang-format off
    expect(603, {{"type", "901"}, {"title", "29 Diamonds"}, {"desc", "Buy 29 diamonds"}, {"icon", "shop_diamonds3.png"},
                 {"value", "29"}, {"cost", "$ 4.99"}, {"button", "$ 4.99"}, {"flag", ""}, {"iap", "com.velvaro.mz.c03"}});
    expect(622, {{"type", "907"}, {"title", "1500 Cheeses"}, {"desc", "Buy 1500 cheeses"}, {"icon", "shop_coins2.png"},
                 {"value", "1500"}, {"cost", "10"}, {"button", "10"}, {"flag", ""}});
    expect(655, {{"type", "902"}, {"title", "Golden Box"}, {"desc", "Contains five cards"},
                 {"icon", "chest_ui_gold.png"}, {"value", "5"}, {"cost", "1000"}, {"button", "1000"}, {"id", "655"}});
    expect(664, {{"type", "908"}, {"title", "Brollo"}, {"desc", "Play as Brollo"}, {"icon", "brollo_ui.png"},
                 {"active", "0"}, {"cost", "15"}, {"button", "15"}, {"id", "664"}});
    expect(770, {{"type", "906"}, {"title", ""}, {"desc", "Start with 11 more seconds"}, {"icon", "glass.png"},
                 {"id", "770"}, {"rarity", "2"}, {"mode", "3"}, {"level", "3"}, {"active", "1"}});
    // clang-format on
    for (const int id : {-1, 600, 652, 704}) expect(id, {});
    // This is c03 without its last digit. The start of a product id must not pass for the product,
    // so the amount is 0, though a price is still shown.
    EXPECT_EQ(Utils::iapAmount("com.velvaro.mz.c0"), 0);
    EXPECT_EQ(Utils::iapPrice("com.velvaro.mz.c0"), "$ 0.99");
}

TEST_F(Rewards, ExchangingBackAndForthGainsNothing) {
    // The two lists are paired by position, so they must be equally long and in the same order. If
    // 1500 cheeses cost 10 diamonds, the offer at the same place must give 10 diamonds for 1500
    // cheeses.
    for (size_t i = 0; i < std::size(item::kCheeseForDiamonds); ++i) {
        const ItemRecord cheese = utils().getItem(item::kCheeseForDiamonds[i]);
        const ItemRecord diamonds = utils().getItem(item::kDiamondsForCheese[i]);
        EXPECT_EQ(diamonds.type(), ItemType::DiamondsForCheese);
        EXPECT_EQ(cheese.number(item::kValue), diamonds.number(item::kCost));
        EXPECT_EQ(cheese.number(item::kCost), diamonds.number(item::kValue));
    }
}

TEST_F(Rewards, CostumesAreForSaleOwnedOrInUse) {
    // The states are 0 for sale, 1 owned and 2 in use, and an owned costume costs 0. Two costumes
    // are stored as owned, yet three come out so: one belongs to the player from the start.
    store.setText("saved_cur_costume", "667");
    store.setText("saved_costume_667", "1");
    store.setText("saved_costume_663", "1");
    std::vector<std::string> states;
    for (const Costume costume : kCostumes) {
        const ItemRecord record = utils().getItem(idOf(costume));
        states.push_back(record.text(item::kActive) + " for " + record.text(item::kCost));
    }
    EXPECT_THAT(states, ElementsAre("1 for 0", "1 for 0", "0 for 15", "2 for 0"));
    // The frame name follows the costume in use and pads the number to two digits.
    EXPECT_EQ(costumeFrame("run", 3), "winter_run_03.png");
}

TEST_F(Rewards, TheWalletNeitherGoesIntoDebtNorWrapsAround) {
    // A new player has 10 diamonds and 500 cheeses. The refused purchase must take nothing, or the
    // next one could not spend all 10.
    EXPECT_FALSE(wallet::spend(Currency::Diamonds, 11));
    EXPECT_TRUE(wallet::spend(Currency::Diamonds, 10));
    EXPECT_EQ(onDisk(keys::kDiamonds), 0);
    EXPECT_EQ(wallet::balance(Currency::Cheese), 500);

    // 500 plus the largest int would overflow, so the balance stops at the largest int.
    wallet::add(Currency::Cheese, std::numeric_limits<int>::max());
    EXPECT_EQ(onDisk(keys::kCheese), std::numeric_limits<int>::max());
}

TEST_F(Rewards, AnAchievementWaitsFromItsGoalUntilItIsClaimed) {
    for (int i = 0; i < 4; ++i) Utils::addStun();
    EXPECT_THAT(waitingAchievements(), IsEmpty());

    Utils::addStun();
    EXPECT_THAT(waitingAchievements(), ElementsAre("Stun 5 cats"));
    // Asking does not claim: the same goal is listed again.
    EXPECT_THAT(waitingAchievements(), ElementsAre("Stun 5 cats"));
    EXPECT_EQ(utils().achievements.at(3).number(item::kActive), item::kReached);
    EXPECT_EQ(onDisk(keys::achievementState("com.velvaro.mz.a04")), "1");

    // State "2" is a claimed achievement, which leaves the list. With 300 stuns the next two goals
    // are reached together.
    store.setText("com.velvaro.mz.a04", "2");
    store.set(keys::kStuns, 300);
    EXPECT_THAT(waitingAchievements(), ElementsAre("Stun 50 cats", "Stun 300 cats"));
}

TEST_F(Rewards, ThreeHundredStarsCanBeEarned) {
    // 100 levels of three stars make exactly 300, which must already be enough for the last goal.
    for (int node = 1; node <= 100; ++node) store.set(keys::stars(Utils::levelAt(node, LevelMode::Maze)), 3);
    EXPECT_THAT(waitingAchievements(), ElementsAre("Get 50 stars", "Get 200 stars", "Get 300 stars"));
}

TEST_F(Rewards, WordsAreHuntedInTurnAndWaitToBeClaimed) {
    // The seventh word is the first again, so the hunt wraps around after six.
    for (const char* word : {"cheese", "mippo", "faster", "traps", "diamond", "hello", "cheese"}) {
        EXPECT_EQ(huntWord(), word);
        EXPECT_EQ(onDisk(keys::kCompletedWord), 1);
        // A completed word blocks further letters in other modes too, until the flag is cleared
        // and completeWord moves on to the next word.
        EXPECT_EQ(offersOfLetter(LevelMode::Runner, 30), 0);
        store.set(keys::kCompletedWord, 0);
        Utils::completeWord();
    }
}

TEST_F(Rewards, LettersGrowRarerAndMoreSoInTheModeOfTheLastOne) {
    // Before the first letter is taken every level offers one. Afterwards it is 1 level in 6 in
    // the mode of that letter (10 of 60) and 1 in 2 in another mode (30 of 60). Sixty is a
    // multiple of both, so the counts are exact.
    EXPECT_EQ(offersOfLetter(LevelMode::Maze, 60), 60);
    utils().takeNextLetter(LevelMode::Maze);
    EXPECT_EQ(offersOfLetter(LevelMode::Maze, 60), 10);
    EXPECT_EQ(offersOfLetter(LevelMode::Runner, 60), 30);
}

}  // namespace
}  // namespace mippo
