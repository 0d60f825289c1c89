/*
 * Checks how the card table levelup.csv is read and how its cards are then dealt, awarded and
 * given power. A test writes a table into the fixture's fresh folder, lets utils() load it, and
 * looks at the cards, the log and the store. Card levels live in the store and outlast
 * Utils::purgeUtils, while the table is read again at the next utils() call, so a test that
 * replaces a loaded table must purge first. The fixture's random numbers count up by one, so the
 * tests can expect exact shares rather than rough odds.
 */
#include <set>

#include "services/ServicesFixture.h"

namespace mippo {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Pair;

class Cards : public ServicesFixture {
protected:
    // Counts how often each id is drawn. Since the random numbers are consecutive, the shares are
    // exact when times is a multiple of the total weight, whatever number the counter has reached.
    template <class Draw>
    static std::map<int, int> tally(int times, Draw draw) {
        std::map<int, int> counts;
        while (times-- > 0) ++counts[draw()];
        return counts;
    }
};

TEST_F(Cards, TheTableKeepsMazeRowsAndForgivesItsSeparators) {
    // Two rows survive. 701 has mode 1, which lacks the Maze bit 2, and the row that starts with a
    // tab has no id. 705 shows that an id and a mode are enough, and 700 that doubled tabs, a
    // surplus column and CR LF do no harm.
    writeCards(
        "701\t1\t1\t-\tRunner only\t1\t1\ta.png\t0\n"
        "\t703\t2\t1\t-\tNo id\t1\t1\ta.png\t0\n"
        "\n"
        "705\t2\n"
        "700\t3\t\t2\t-\tBoth\t10%\t5\tb.png\t7\tignored\r\n");
    ASSERT_THAT(utils().cards, ElementsAre(Field(&CardDetails::id, 705), Field(&CardDetails::id, 700)));

    const CardDetails& card = *utils().getCard(700);
    // The doubled tab after the 3 counts as one separator, so rarity is 2 and the later columns do
    // not shift. The text "10%" is read as 10.
    EXPECT_EQ(std::tie(card.modeMask, card.rarity, card.baseValue, card.levelStep, card.extraValue),
              std::tuple(3, 2, 10, 5, 7));
    EXPECT_EQ(card.nameText, "Both");
    EXPECT_EQ(card.iconName, "b.png");
}

TEST_F(Cards, AMissingOrMalformedTableDealsNothing) {
    // The null entry stands for no file at all and has to come first, because a file written in
    // one round stays in the folder for the next. The last table holds a row without a usable id
    // and one whose id does not fit an int.
    for (const char* file :
         {static_cast<const char*>(nullptr), "", "\n", kCardHeader, "h\n\xff\t\t%s\n\t\n99999999999\t2\n"}) {
        if (file) writeAsset("levelup.csv", file);
        Utils::purgeUtils();
        utils().addCurCards(710);
        EXPECT_THAT(utils().cards, IsEmpty());
        EXPECT_EQ(utils().getRandomBox(), kNoCard);
        EXPECT_EQ(utils().getRandomCard(2, {}), kNoCard);
        EXPECT_EQ(utils().hasCard("710"), -1);
        EXPECT_EQ(utils().getCard(710), nullptr);
    }
}

// The first line is skipped only when it names the columns: a table that lacks it would otherwise lose a card.
TEST_F(Cards, TheHeaderIsKnownByItsWordsAndATableWithoutOneKeepsItsFirstCard) {
    const std::string first = "801\t2\t1\t-\tFirst\t10\t5\ta.png\t0";
    const std::string second = "802\t2\t1\t-\tSecond\t20\t2\tb.png\t0";
    const struct {
        const char* name;
        std::string file;
        std::vector<int> ids;
        // True when the log must name the file, which it does for a table without a known header.
        bool named;
    } cases[] = {
        {"the packaged header", kCardHeader + first + "\n" + second + "\n", {801, 802}, false},
        {"the header with CR LF",
         "id\tmodes\trarity\tpower\tname\tbase\tstep\ticon\textra\r\n" + first + "\r\n" + second + "\r\n",
         {801, 802},
         false},
        {"the header in capitals and spaces, naming a further column",
         "ID  Modes Rarity\t Power\tName\tBase\tStep\tIcon\tExtra\tNotes\n" + first + "\n",
         {801},
         false},
        {"no header", first + "\n" + second + "\n", {801, 802}, true},
        {"no header, with CR LF", first + "\r\n" + second + "\r\n", {801, 802}, true},
        {"no header and one card", first + "\n", {801}, true},
        {"a header of other words",
         "card\tmodes\trarity\tpower\tname\tbase\tstep\ticon\textra\n" + first + "\n",
         {801},
         true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The log, the bad resources and the services are all reset, so that a case sees the
        // reports of its own table and not those of the case before.
        log.clear();
        forgetBadResources();
        writeAsset("levelup.csv", each.file);
        Utils::purgeUtils();

        std::vector<int> ids;
        for (const CardDetails& card : utils().cards) ids.push_back(card.id);
        EXPECT_EQ(ids, each.ids);
        // The icon is the eighth column, so a header or line ending that upset the split would
        // show here. A missing card 801 has already failed the comparison of ids.
        if (const CardDetails* card = utils().getCard(801)) {
            EXPECT_EQ(card->iconName, "a.png");
        }
        EXPECT_THAT(log, testing::Contains(testing::HasSubstr("levelup.csv")).Times(each.named ? 1 : 0));
        if (each.named) {
            EXPECT_THAT(log, testing::Contains(testing::StartsWith("levelup.csv: it has no header")));
        }
    }
}

TEST_F(Cards, ADamagedRowIsNamedByItsLineAndTheTablePlaysOn) {
    const struct {
        const char* row;
        const char* fault;
        std::vector<int> ids;
        // Looked at when 802 is in the table; the cases that drop 802 put 0 here.
        int rarityOf802;
    } cases[] = {
        {"802\t2\t-2000000000\t-\tB\t20\t2\tb.png\t0", "has a rarity below -96", {801, 802}, -96},
        {"802\t2\t-2147483648\t-\tB\t20\t2\tb.png\t0", "has a rarity below -96", {801, 802}, -96},
        {"802\t2\t-96\t-\tB\t20\t2\tb.png\t0", nullptr, {801, 802}, -96},
        {"801\t2\t3\t-\tAgain\t20\t2\tb.png\t0", "repeats card 801", {801}, 0},
        {"802\t10\t1\t-\tB\t20\t2\tb.png\t0", "names a mode that no card is dealt for", {801}, 0},
        {"802\t-1\t1\t-\tB\t20\t2\tb.png\t0", "names a mode that no card is dealt for", {801}, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.row);
        log.clear();
        forgetBadResources();
        writeCards(std::string("801\t2\t1\t-\tFirst\t10\t5\ta.png\t0\n\n") + each.row + "\n");
        Utils::purgeUtils();
        // Levels carry over from case to case. Six cases of three awards make 18 levels, more than
        // two cards of five levels can take, so without this reset a later award would fall short
        // of three.
        for (const int id : {801, 802}) Utils::setCardLevel(id, 0);

        std::vector<int> ids;
        for (const CardDetails& card : utils().cards) ids.push_back(card.id);
        EXPECT_EQ(ids, each.ids);
        // When an id is repeated the first row wins: the second 801 has a base of 20, and 10 must
        // remain.
        EXPECT_EQ(utils().getCard(801)->baseValue, 10);
        if (const CardDetails* card = utils().getCard(802)) {
            EXPECT_EQ(card->rarity, each.rarityOf802);
        }
        EXPECT_EQ(utils().awardCards(3).size(), 3u);
        const auto aboutTheTable = testing::HasSubstr("levelup.csv");
        if (each.fault) {
            EXPECT_THAT(log, testing::Contains(aboutTheTable).Times(1));
            EXPECT_THAT(log, testing::Contains(testing::StartsWith(std::string("levelup.csv: line 4 ") + each.fault)));
        } else {
            EXPECT_THAT(log, testing::Not(testing::Contains(aboutTheTable)));
        }
    }

    // Each bad row is named, in the one report for the file.
    log.clear();
    forgetBadResources();
    writeCards(
        "801\t2\t1\t-\tFirst\t10\t5\ta.png\t0\n802\t2\t-2000000000\t-\tB\t20\t2\tb.png\t0\n"
        "801\t2\t3\t-\tAgain\t20\t2\tb.png\t0\n");
    Utils::purgeUtils();
    utils();
    EXPECT_THAT(log, testing::Contains(testing::AllOf(testing::HasSubstr("levelup.csv: line 3 has a rarity below -96"),
                                                      testing::HasSubstr("; line 4 repeats card 801"))));
}

TEST_F(Cards, StarterCardsAreHandedOutOnce) {
    // Creating the services is what hands out the cards, so this call must come before the levels
    // are read. It needs no card table.
    utils();
    for (const int id : {713, 745, 784, 710}) EXPECT_EQ(Utils::getCardLevel(id), 1) << id;

    Utils::setCardLevel(710, 3);
    // The second creation finds 710 already owned and must leave its level at 3 instead of setting
    // it back to 1.
    Utils::purgeUtils();
    EXPECT_EQ(utils().getCardLevel(710), 3);
}

TEST_F(Cards, BoxesFavourCommonCardsAndSkipFullAndRarestOnes) {
    // Rarities 1, 2 and 3 weigh 3, 2 and 1, a total of 6, so 60 draws give 30, 20 and 10. Rarity 4
    // weighs nothing, and 805 is left out because level 5 is the highest; 801 at level 4 still has
    // room.
    writeCards("801\t2\t1\n802\t2\t2\n803\t2\t3\n804\t2\t4\n805\t2\t1\n");
    Utils::setCardLevel(801, 4);
    Utils::setCardLevel(805, 5);
    EXPECT_THAT(tally(60, [] { return utils().getRandomBox(); }),
                ElementsAre(Pair(801, 30), Pair(802, 20), Pair(803, 10)));
}

TEST_F(Cards, AwardsAreSavedAtOnceAndStopWhenCardsRunOut) {
    writeCards("801\t2\t1\n");
    Utils::setCardLevel(801, 3);
    const std::vector<ItemRecord> awarded = utils().awardCards(5);

    // From level 3 the card can rise to 4 and then 5, so five requested awards yield two. The
    // shorter list is the sign that nothing was left to raise.
    ASSERT_EQ(awarded.size(), 2u);
    EXPECT_EQ(awarded[0].number(item::kLevel), 4);
    EXPECT_EQ(onDisk(keys::cardLevel(801)), 5);

    // kNoCard is -1. Setting its level must not create a stored entry under that number.
    Utils::setCardLevel(kNoCard, 1);
    EXPECT_EQ(store.text("saved_card_level_-1"), std::nullopt);
}

TEST_F(Cards, TheShopDealsOwnedCardsOfTheModeThatAreNotOnTheTable) {
    writeCards("801\t2\t1\n802\t3\t3\n803\t2\t1\n804\t2\t1\n");
    for (const int id : {801, 802, 803}) Utils::setCardLevel(id, 1);
    // 803 is passed as already on the table and 804 is not owned. The other two share the draws
    // evenly although their rarities are 1 and 3, so rarity has no weight here, unlike in boxes.
    EXPECT_THAT(tally(10, [] { return utils().getRandomCard(2, {803}); }), ElementsAre(Pair(801, 5), Pair(802, 5)));
    EXPECT_THAT(tally(10, [] { return utils().getRandomCard(1, {}); }), ElementsAre(Pair(802, 10)));
}

TEST_F(Cards, OnlyAChosenAndOwnedCardHasPower) {
    writeCards("770\t2\t1\t-\tHourglass\t10\t5\ticon.png\t0\n");
    Utils::setCardLevel(770, 3);
    EXPECT_EQ(utils().hasCard(Card::ExtraTime), -1);
    EXPECT_EQ(utils().cardBonus(Card::ExtraTime), 0);

    // Adding kNoCard must not get in the way of the card added after it.
    utils().addCurCards(kNoCard);
    utils().addCurCards(770);
    // Power is the base plus one step for each level above the first: 10 + 5 * 2 = 20 at level 3.
    EXPECT_EQ(utils().hasCard("770"), 20);

    // Ownership is checked at the time of asking, so a chosen card that drops to level 0 loses its
    // power at once.
    Utils::setCardLevel(770, 0);
    EXPECT_EQ(utils().hasCard("770"), -1);
}

TEST_F(Cards, EveryShippedCardSaysItsPowerAndHasItsOwnIcon) {
    // Replaces the test folder with the packaged data and texts. It must run before the first
    // utils() call, which loads the table.
    files::setSearchPaths({MIPPO_CONTENT_DIR "/data/", MIPPO_CONTENT_DIR "/text/"});
    std::set<std::string> icons;
    for (const CardDetails& card : utils().cards) {
        Utils::setCardLevel(card.id, kMaxCardLevel);
        const ItemRecord record = utils().getItem(card.id);
        EXPECT_THAT(record.text(item::kDesc), testing::HasSubstr(std::to_string(card.power()))) << card.id;
        // The insertion fails when an earlier card already uses the same icon.
        EXPECT_TRUE(icons.insert(card.iconName).second) << card.iconName;
        EXPECT_GE(card.baseValue, 1) << card.id;
    }
    EXPECT_NE(utils().getRandomCard(digitOf(LevelMode::Maze), {}), kNoCard);
    EXPECT_EQ(badResourceCount(), 0);
}

}  // namespace
}  // namespace mippo
