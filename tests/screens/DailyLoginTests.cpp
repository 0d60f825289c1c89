#include "screens/rewards/BonusActivation.h"
#include "screens/rewards/DailyLogin.h"
#include "support/ScreenTest.h"
#include "ui/ScrollItem.h"

namespace mippo {
namespace {

class DailyLogins : public ScreenTest {
protected:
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
    EXPECT_EQ(cheese(), 500 + 700 + 200);
    EXPECT_EQ(diamonds(), 10 + 6 + 2);
    EXPECT_EQ(cardLevelsInAll(), levelsBefore + 2);
    EXPECT_EQ(store.get(keys::kNumDailyCompleted), 1);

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

}  // namespace
}  // namespace mippo
