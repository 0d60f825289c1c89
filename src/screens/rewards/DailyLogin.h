#pragma once

#include <optional>

#include "ui/alerts/GenericAlert.h"

namespace mippo {

/// The week of rewards for coming back every day. However the alert is closed, the day's reward is granted, once.
class DailyLogin : public GenericAlert {
public:
    static constexpr int kDays = 7;

    /// Brings the stored streak up to today, and gives the day of the week, 1 to 7, whose reward is due. A day that
    /// was shown but not paid comes first, and stays due until its alert is closed.
    static std::optional<int> dueDay();
    /// Counts that day, unless it is the one still owed, and shows the alert on the menu, where its reward will show
    /// too.
    static void present(int day, Node& menu);

    static Ref<DailyLogin> createDailyLogin(int day, Node& menu) { return make<DailyLogin>(day, menu); }
    DailyLogin(int day, Node& menu);

    void closeAlert(CloseReason reason) override;

private:
    void addTile(int day, Vec2 centre, float tileWidth);
    void grantReward();

    const int day_;
    Node& menu_;
    bool claimed_ = false;
};

}  // namespace mippo
