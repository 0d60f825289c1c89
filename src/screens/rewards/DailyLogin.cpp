/*
 * Runs a seven-day login streak from two stored numbers, the date it started and the days taken
 * since, and pays each day through an alert. `dueDay` works out whether today continues the
 * streak, `present` records the day as counted but unpaid before it shows the alert, and closing
 * the alert pays and clears that mark. An unpaid mark carries the day over to the next run, where
 * `dueDay` returns it before looking at the dates and `present` shows it without counting it
 * again.
 */
#include "screens/rewards/DailyLogin.h"

#include <algorithm>
#include <cstdint>

#include "engine/Engine.h"
#include "screens/common/ScreenParts.h"
#include "screens/rewards/BonusActivation.h"
#include "screens/rewards/CrystalsAnim.h"
#include "services/Counters.h"
#include "services/Services.h"
#include "ui/Widgets.h"

namespace mippo {
namespace {

constexpr int kPenaltyDays = 30;

struct Reward {
    int diamonds = 0;
    int cheese = 0;
    int chests = 0;

    std::string_view icon() const { return chests > 0 ? "chest_ui.png" : diamonds > 0 ? "diamond.png" : "coin.png"; }
    int amount() const { return diamonds + cheese + chests; }
};

// Indexed by day - 1. Each entry fills one kind only, which `amount` and `icon` rely on: the first
// sums the three fields, the second picks a single picture.
constexpr Reward kRewards[DailyLogin::kDays] = {{.cheese = 200}, {.diamonds = 2}, {.chests = 1},  {.cheese = 200},
                                                {.cheese = 300}, {.chests = 1},   {.diamonds = 4}};

void startStreakOn(int day) {
    store.set(keys::dailyStartDate(), day);
    store.set(keys::kDailyNumDays, 0);
}

/// A streak that starts in the future means that the clock was set back, unless it is the one that follows a finished
/// week tomorrow, or has been put off for that reason already.
void putOffIfClockWentBack(int today, int start, int taken) {
    const bool followsFinishedWeek = taken == 0 && start == today + 1;
    const bool alreadyPutOff = start == store.get(keys::kDailyPutOffTo);
    if (followsFinishedWeek || alreadyPutOff) return;

    // Capped before the addition so that a huge stored date cannot overflow. With today 95 and
    // start 100, the streak moves to 130, and 130 is also noted so that later calls do not add 30
    // more.
    const int later = std::min(start, INT32_MAX - kPenaltyDays) + kPenaltyDays;
    startStreakOn(later);
    store.save(keys::kDailyPutOffTo, later);
}

/// A day whose alert the game did not outlive, closed from the task list or cut off by a crash, is still owed.
int unpaidDay() {
    const int day = store.get(keys::kDailyUnpaidDay);
    return day >= 1 && day <= DailyLogin::kDays ? day : 0;
}

}  // namespace

std::optional<int> DailyLogin::dueDay() {
    if (const int owed = unpaidDay()) return owed;
    const int today = Utils::getDaysFrom1900();
    const int start = store.get(keys::dailyStartDate());
    // At most 6, so that the day returned below stays within 1 to 7 whatever the save holds.
    const int taken = std::clamp(store.get(keys::kDailyNumDays), 0, kDays - 1);
    // An unset start date reads as today and would move along with the calendar; writing it back
    // pins it.
    store.set(keys::dailyStartDate(), start);

    // Start plus taken is the date of the next reward: with start 100 and 2 taken, day 3 is due on
    // 102. Once that is counted the next date is 103, so nothing more is due on 102.
    if (today - taken == start) return taken + 1;
    if (today < start) putOffIfClockWentBack(today, start, taken);
    const bool missedADay = today - taken > start;
    if (missedADay) startStreakOn(today);
    return std::nullopt;
}

void DailyLogin::present(int day, Node& menu) {
    if (unpaidDay() != day) {
        Utils::sendFlurry("DailyLogin", {diamondsParameter(), {"days", std::to_string(day - 1)}});
        if (day == kDays) {
            // The next week starts tomorrow with none taken, so that today cannot earn day 1 as
            // well.
            startStreakOn(Utils::getDaysFrom1900() + 1);
        } else {
            store.set(keys::kDailyNumDays, day);
        }
        // Stored together with the count and before the alert exists: a count without this mark
        // would lose the reward if the game ended now.
        store.set(keys::kDailyUnpaidDay, day);
        store.flush();
    }
    menu.addChild(createDailyLogin(day, menu));
    utils().playMusic("WINL.mp3", true);
}

DailyLogin::DailyLogin(int day, Node& menu)
    : GenericAlert(LocalizedString("0350", "Daily Login Rewards"), "", LocalizedString("0335", "OK")),
      day_(std::clamp(day, 1, kDays)),
      menu_(menu) {
    constexpr float kMargin = 20;
    // Seven equal tiles within the margins, rounded down: a box 600 wide gives tiles of 80, the
    // first centred 40 from the left margin.
    const float tileWidth = std::floor((box->width() - 2 * kMargin) / kDays);
    const float left = std::floor((width() - box->width()) / 2) + kMargin;
    for (int tile = 1; tile <= kDays; ++tile) {
        const float x = std::floor(left + tileWidth * (static_cast<float>(tile) - 0.5f));
        addTile(tile, {x, height() / 2 + 40}, tileWidth);
    }
}

void DailyLogin::addTile(int day, Vec2 centre, float tileWidth) {
    const Reward& reward = kRewards[day - 1];
    const bool revealed = day <= day_;
    const Vec2 foot = centre - Vec2{0, tileWidth / 2};

    addSprite(*container, day == day_ ? "box_day_on.png" : "box_day_off.png", foot + Vec2{0, 4});
    container->addChild(makeLabel(localizedFormat("0353", "Day %d", day), {.size = 20,
                                                                           .box = {tileWidth - 10, 28},
                                                                           .outline = 1,
                                                                           .anchor = anchor::kTop,
                                                                           .position = foot - Vec2{0, 36}}));
    if (day == day_) {
        Sprite* glow = addSprite(*container, "chest_glow.png", centre);
        glow->setScale(0.5f);
        glow->run(repeatForever(rotateBy(10, 720)));
    }
    Sprite* icon = addSprite(*container, revealed ? reward.icon() : "question_mark.png", centre);
    if (icon->frame()) icon->setScale(0.7f * tileWidth / icon->width());
    if (!revealed) return;
    container->addChild(makeLabel(
        format("x%d", reward.amount()),
        {.size = 20, .box = {tileWidth, 30}, .outline = 2, .anchor = anchor::kTop, .position = foot + Vec2{0, 6}}));
}

void DailyLogin::closeAlert(CloseReason) {
    if (!Utils::clickDelayer()) return;
    // `claimed_` flips before the grant, so a second close cannot pay again.
    if (!std::exchange(claimed_, true)) grantReward();
    Utils::playSound(sounds::kButton);
    removeFromParent();
}

void DailyLogin::grantReward() {
    utils().playMusic(sounds::kMenuMusic, true);
    // The debt is settled in the same write that pays it, so that no end of the game can pay it twice or never.
    store.set(keys::kDailyUnpaidDay, 0);
    if (day_ == kDays) changeCount(keys::kNumDailyCompleted, 1);

    const Reward& reward = kRewards[day_ - 1];
    if (reward.chests > 0) {
        menu_.addChild(BonusActivation::opening(utils().awardCards(reward.chests)));
    } else {
        menu_.addChild(CrystalsAnim::createCrystalsAnim({.diamonds = reward.diamonds, .cheese = reward.cheese}));
    }
    // A chest with no card left to give has written nothing.
    store.flush();
}

}  // namespace mippo
