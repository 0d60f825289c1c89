/*
 * Builds the names of numbered keys from shared formats, and tells from a name alone whether its
 * value is a number. Both sides use the same format strings, so a number's name built here is also
 * one that `holdsNumber` recognises. A new number key has to be added there as well, by its
 * address or by its format.
 */
#include "services/Keys.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "services/Utils.h"

namespace mippo::keys {
namespace {

constexpr const char* kStars = "saved_level_%04d_stars";
constexpr const char* kOlderStars = "World_%d_lv%d";
constexpr const char* kCardLevel = "saved_card_level_%d";
constexpr const char* kSlotCard = "saved_card_%d_mode_%d";
constexpr const char* kCostumeOwned = "saved_costume_%d";
constexpr const char* kDailyStartDate = "saved_daily_start_date";

/// Whether `name` is one that `format` gives, where each of its numbers is "%d" or "%04d".
bool isFormatted(std::string_view name, std::string_view format) {
    while (!format.empty()) {
        if (format.front() != '%') {
            if (name.empty() || name.front() != format.front()) return false;
            name.remove_prefix(1);
            format.remove_prefix(1);
            continue;
        }
        // Jumps past the placeholder's `d`, so "%d" and "%04d" read alike:
        // "saved_level_1012_stars" gives up its digits below and then has to match "_stars".
        format.remove_prefix(format.find('d') + 1);
        // A negative number is written with a minus sign, which the digit search would not accept.
        if (!name.empty() && name.front() == '-') name.remove_prefix(1);
        const auto digits = std::min(name.find_first_not_of("0123456789"), name.size());
        if (digits == 0) return false;
        name.remove_prefix(digits);
    }
    return name.empty();
}

}  // namespace

bool holdsNumber(std::string_view name) {
    // `kLastLevelInList` shares its name with `kLastLevel`, so one entry serves both.
    static const Number* const kNamed[] = {
        &kCurLevel,
        &kLastLevel,
        &kLastMapX,
        &kLastMapY,
        &kRunnerTheme,
        &kRunnerLevel,
        &kMeters,
        &kStuns,
        &kCompletedLevel,
        &kCheese,
        &kDiamonds,
        &kOlderRevives,
        &kEnergy,
        &kEnergySlots,
        &kEnergyStartDate,
        &kEnergyEndDate,
        &kCardSlots,
        &kCostume,
        &kCompletedWord,
        &kDailyNumDays,
        &kDailyUnpaidDay,
        &kDailyPutOffTo,
        &kDelayReward,
        &kNumDailyCompleted,
        &kLanguage,
        &kTermsAccepted,
        &kInterstitialLastUpdate,
        &kRewardedVideoLastUpdate,
        &kNumPurchases,
        &kLastPurchaseAmount,
        &kPromoLastUpdate,
    };
    return name == kDailyStartDate ||
           std::ranges::any_of(kNamed, [&](const Number* key) { return key->name == name; }) ||
           std::ranges::any_of(std::initializer_list{kStars, kOlderStars, kCardLevel, kSlotCard, kCostumeOwned},
                               [&](const char* format) { return isFormatted(name, format); });
}

Number stars(LevelId level) { return {format(kStars, level), 0}; }
// Levels count from 0 in these names: level 1 of world 2 is "World_2_lv0".
Number olderStars(int world, int levelNumber) { return {format(kOlderStars, world, levelNumber - 1), 0}; }

Number cardLevel(int cardId) { return {format(kCardLevel, cardId), 0}; }
Number slotCard(int slot, LevelMode mode) { return {format(kSlotCard, slot, digitOf(mode)), kNoCard}; }
Number costumeOwned(Costume costume) { return {format(kCostumeOwned, idOf(costume)), 0}; }

Text achievementState(const std::string& achievementId) { return {achievementId, "0"}; }

// Made anew on each call because its fallback is today's date; a constant would keep the day on
// which the game was started.
Number dailyStartDate() { return {kDailyStartDate, Utils::getDaysFrom1900()}; }

}  // namespace mippo::keys
