#pragma once

#include <string>
#include <string_view>

#include "engine/io/Store.h"
#include "services/LevelId.h"
#include "services/items/Cards.h"
#include "services/items/Costume.h"

/// Everything that the game stores, with what it reads as on a fresh install. Saves depend on these names.
namespace mippo::keys {

using Number = StoreKey<int>;
using Flag = StoreKey<bool>;
using Text = StoreKey<std::string>;

/// Whether the game reads the value of `name` as a number.
bool holdsNumber(std::string_view name);

// Progress

/// The level being played.
inline const Number kCurLevel{"cur_level", 0};
/// The level last started, which the world map marks.
inline const Number kLastLevel{"saved_last_level", 1012};
/// The same value as the level list reads it.
inline const Number kLastLevelInList{kLastLevel.name, 1011};
inline const Number kLastMapX{"saved_last_map_px", 0};
inline const Number kLastMapY{"saved_last_map_py", 0};
/// The runner's theme; see `Utils::getCurrentLevel`.
inline const Number kRunnerTheme{"current_level", 1};
inline const Number kRunnerLevel{"saved_runner_level", 1};
inline const Number kMeters{"saved_meters", 0};
inline const Number kStuns{"saved_stuns", 0};
inline const Number kCompletedLevel{"saved_completed_level", 0};
/// Read through `Utils::getStarsForLevel`, which knows the older layouts.
Number stars(LevelId level);
/// Where older saves hold a maze's stars.
Number olderStars(int world, int levelNumber);

// Currencies; change them through `wallet`.

inline const Number kCheese{"saved_my_coins", 500};
inline const Number kDiamonds{"saved_my_crystals", 10};
/// Revives of older saves, which the splash turns into diamonds.
inline const Number kOlderRevives{"Revive", 0};

// Energy

/// Below 0 until the menus first fill it.
inline const Number kEnergy{"saved_my_energy", -1};
inline const Number kEnergySlots{"saved_my_energy_slots", 3};
inline const Number kEnergyStartDate{"saved_energy_start_date", 0};
inline const Number kEnergyEndDate{"saved_energy_end_date", 0};

// Cards and costumes

inline const Number kCardSlots{"saved_card_slots", 1};
inline const Number kCostume{"saved_cur_costume", idOf(Costume::Mippo)};
Number cardLevel(int cardId);
/// The card dealt into slot 0, 1 or 2 for a mode; `kNoCard` when the slot is empty.
Number slotCard(int slot, LevelMode mode);
Number costumeOwned(Costume costume);

// Achievements and the word hunt

/// "0" open, "1" reached, "2" claimed.
Text achievementState(const std::string& achievementId);
inline const Text kSearchWord{"saved_search_word"};
inline const Text kFoundWord{"saved_found_word"};
/// 1 while a finished word waits to be claimed.
inline const Number kCompletedWord{"saved_completed_word", 0};

// Daily login

/// A day number of `Utils::getDaysFrom1900`; today's while unset.
Number dailyStartDate();
inline const Number kDailyNumDays{"saved_daily_num_days", 0};
/// The day of the week, 1 to 7, that has been counted and shown but not yet paid; 0 when none is owed.
inline const Number kDailyUnpaidDay{"saved_daily_unpaid_day", 0};
/// The start date that a clock set back has already cost its penalty.
inline const Number kDailyPutOffTo{"saved_daily_put_off_to", 0};
inline const Number kDelayReward{"saved_delay_reward", 0};
inline const Number kNumDailyCompleted{"saved_num_daily_completed", 0};

// Options

inline const Flag kMusic{"saved_music", true};
inline const Flag kSound{"saved_sound", true};
/// What the two switches were before the pause alert muted them.
inline const Flag kMusicBeforeMute{"saved_mute_music", true};
inline const Flag kSoundBeforeMute{"saved_mute_sound", true};
/// The number of a `Language`; -1 until the first text is looked up.
inline const Number kLanguage{"saved_language", -1};
inline const Number kTermsAccepted{"saved_accept", 0};

// Ads, purchases and cross-promotion. Times are those of `Utils::lowresTime`.

inline const Number kInterstitialLastUpdate{"saved_interstitial_last_update", 0};
inline const Number kRewardedVideoLastUpdate{"saved_rewarded_video_last_update", 0};
inline const Number kNumPurchases{"saved_num_purchases", 0};
inline const Number kLastPurchaseAmount{"saved_last_purchase_amount", 0};
inline const Text kPromoUrl{"saved_vzt_url"};
inline const Text kPromoGame{"saved_vzt_game"};
/// The icon's web address, and where its download lies.
inline const Text kPromoIconAddress{"saved_vzt_icon"};
inline const Text kPromoIconFile{"saved_vzt_icon_url"};
inline const Number kPromoLastUpdate{"saved_vzt_last_update", 0};

}  // namespace mippo::keys
