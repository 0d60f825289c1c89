/*
 * Drives the daily reward alert by moving the device's wall clock and entering the menu again. The
 * first fixture plays in one running game and checks the streak, the payments and the penalties;
 * the second ends the game at chosen moments and restarts it from copies of its save files. Both
 * read the day from the alert on screen, so the clock has to be moved before the menu is entered.
 */
#include <filesystem>

#include "screens/rewards/BonusActivation.h"
#include "screens/rewards/DailyLogin.h"
#include "support/ScreenTest.h"
#include "ui/ScrollItem.h"

namespace mippo {
namespace {

class DailyLogins : public ScreenTest {
protected:
    // The menu is already entered once here, yet the first visit() of a test still has to give day
    // 1.
    DailyLogins() {
        // In early summer, well clear of the New Year.
        driver.device().setWallSeconds(1'780'000'000);
        open("MenuScene");
    }

    void passDays(int days) { driver.device().setWallSeconds(driver.device().wallSeconds() + days * 86400.0); }

    /// Enters the menu and takes what it offers: the day of the week, or 0.
    int visit() {
        open("MenuScene");
        if (!driver.find<DailyLogin>()) return 0;
        // Days still to come show a question mark, so with seven days, four marks mean day 3.
        const int day = DailyLogin::kDays - static_cast<int>(countOf("question_mark.png"));
        press("OK");
        return day;
    }
};

TEST_F(DailyLogins, TwoWeeksWithAMissedDay) {
    const int levelsBefore = cardLevelsInAll();
    for (const int day : {1, 2, 3, 4, 5, 6, 7, 1, 2}) {
        EXPECT_EQ(visit(), day);
        EXPECT_EQ(visit(), 0) << "a second visit on day " << day;
        passDays(1);
    }
    // Starts from 500 cheese and 10 diamonds. Days 1, 4 and 5 pay 200 + 200 + 300 cheese, days 2
    // and 7 pay 2 + 4 diamonds, and the second week adds another 200 and 2.
    EXPECT_EQ(cheese(), 500 + 700 + 200);
    EXPECT_EQ(diamonds(), 10 + 6 + 2);
    EXPECT_EQ(cardLevelsInAll(), levelsBefore + 2);
    EXPECT_EQ(store.get(keys::kNumDailyCompleted), 1);

    // The loop has already moved on one day, so this skips a whole one. The next visit offers
    // nothing, and the one after it, on the same date, starts again at day 1.
    passDays(1);
    EXPECT_EQ(visit(), 0);
    for (const int day : {1, 2, 3, 4}) {
        EXPECT_EQ(visit(), day);
        passDays(1);
    }
}

TEST_F(DailyLogins, AClockSetBackCostsThirtyDaysOnce) {
    EXPECT_EQ(visit(), 1);
    passDays(-3);
    for (int visits = 0; visits < 3; ++visits) EXPECT_EQ(visit(), 0);
    // Three days undo the step back and 29 more fall one short of thirty after the first visit.
    // The three visits in between must not have lengthened the wait.
    passDays(3 + 29);
    EXPECT_EQ(visit(), 0);
    passDays(1);
    EXPECT_EQ(visit(), 1);
}

TEST_F(DailyLogins, AChestWithNothingLeftToGiveShowsNoCard) {
    raiseEveryCardToTheTop();
    open("DailyLogin", 3);
    back();
    EXPECT_NE(driver.find<BonusActivation>(), nullptr);
    EXPECT_EQ(driver.find<ScrollItem>(), nullptr);
    EXPECT_EQ(store.text(keys::cardLevel(kNoCard).name), std::nullopt);
}

/// Games on one save, each of which may end at any moment with only what it had flushed.
class DailyLoginsOverRelaunches : public testing::Test {
protected:
    DailyLoginsOverRelaunches() { relaunch(); }

    /// Ends the game as a crash or a kill would, and starts it again on what had reached the disk by then.
    void relaunch() {
        // Copies while the old game still runs, since closing it could write more than a crash
        // would leave. The old folder goes only after the game that uses it.
        auto next = std::make_unique<TempFolder>();
        for (const char* name : {"save.db", "save.db-wal"}) {
            if (save_ && std::filesystem::exists(save_->path(name))) {
                std::filesystem::copy_file(save_->path(name), next->path(name));
            }
        }
        game_.reset();
        save_ = std::move(next);
        game_.emplace(playtest::Options{.saveFolder = save_->path()});
        // A new driver brings a new device clock, so the days passed so far are added again.
        game().device().setWallSeconds(game().device().wallSeconds() + daysPassed_ * 86400.0);
    }

    void passDay() {
        ++daysPassed_;
        game().device().setWallSeconds(game().device().wallSeconds() + 86400.0);
    }

    playtest::Driver& game() { return *game_; }

    /// Enters the menu and gives the day whose alert it shows, or 0.
    int enterMenu() {
        game().open("MenuScene");
        game().wait(1);
        if (!game().find<DailyLogin>()) return 0;
        return DailyLogin::kDays - static_cast<int>(std::ranges::count(game().spriteFrames(), "question_mark.png"));
    }

    void closeAlert() {
        game().press("OK");
        game().wait(0.3f);
        game().settle();
    }

    static int cardLevelsInAll() {
        int sum = 0;
        for (const CardDetails& card : utils().cards) sum += Utils::getCardLevel(card.id);
        return sum;
    }

private:
    std::unique_ptr<TempFolder> save_;
    std::optional<playtest::Driver> game_;
    int daysPassed_ = 0;
};

TEST_F(DailyLoginsOverRelaunches, ADayWhoseAlertTheGameDidNotOutliveIsPaidOnceAtTheNextVisit) {
    // Cheese, diamonds or card levels, day by day.
    constexpr int kPaid[DailyLogin::kDays] = {200, 2, 1, 200, 300, 1, 4};
    enterMenu();
    for (const int day : {1, 2, 3, 4, 5, 6, 7, 1}) {
        ASSERT_EQ(enterMenu(), day);
        relaunch();
        // Read after the relaunch, so that a payment already saved with the alert would make the
        // sum below come out short.
        const int cheese = wallet::balance(Currency::Cheese);
        const int diamonds = wallet::balance(Currency::Diamonds);
        const int cards = cardLevelsInAll();
        const int weeks = store.get(keys::kNumDailyCompleted);

        ASSERT_EQ(enterMenu(), day) << "after the game ended on the alert";
        closeAlert();
        const int paid = wallet::balance(Currency::Cheese) - cheese + wallet::balance(Currency::Diamonds) - diamonds +
                         cardLevelsInAll() - cards;
        EXPECT_EQ(paid, kPaid[day - 1]) << "day " << day;
        EXPECT_EQ(store.get(keys::kNumDailyCompleted), weeks + (day == DailyLogin::kDays ? 1 : 0));

        // Ends the game again right after the alert closes: the payment and the day must both have
        // reached the disk by now.
        relaunch();
        EXPECT_EQ(enterMenu(), 0) << "day " << day << " again";
        passDay();
    }
}

}  // namespace
}  // namespace mippo
