/*
 * Turns a fixed table of achievements into display records and decides which have been earned.
 * Star totals and the stored stun count are compared with each goal, and the reached or claimed
 * state is kept in the store under the achievement's id. `achievements` is only a snapshot of that
 * state, so it is rebuilt after each check of the goals.
 */
#include <algorithm>

#include "services/Counters.h"
#include "services/Keys.h"
#include "services/Utils.h"
#include "services/text/Localized.h"

namespace mippo {
namespace {

enum class Counter { Stars, Stuns };

// `goal` is the count to reach on `counter`, and `reward` is the amount paid in `currency`: the
// first row pays 200 cheeses for 50 stars.
struct Achievement {
    std::string_view id;
    TextId title;
    TextId description;
    const char* icon;
    Counter counter;
    int goal;
    int currency;
    int reward;
};

// clang-format off
constexpr Achievement kAchievements[] = {
    {"com.velvaro.mz.a07", {"0510", "My treasure"}, {"0511", "Get 50 stars"},
     "ach_stars1.png", Counter::Stars, 50, item::kPaysCheese, 200},
    {"com.velvaro.mz.a08", {"0512", "Small time saving"}, {"0513", "Get 200 stars"},
     "ach_stars2.png", Counter::Stars, 200, item::kPaysDiamonds, 1},
    {"com.velvaro.mz.a09", {"0514", "Going big"}, {"0515", "Get 300 stars"},
     "ach_stars3.png", Counter::Stars, 300, item::kPaysDiamonds, 3},
    {"com.velvaro.mz.a04", {"0518", "Stand up to the cats"}, {"0519", "Stun 5 cats"},
     "ach_stun1.png", Counter::Stuns, 5, item::kPaysCheese, 200},
    {"com.velvaro.mz.a05", {"0520", "Intimidate the cats"}, {"0521", "Stun 50 cats"},
     "ach_stun2.png", Counter::Stuns, 50, item::kPaysDiamonds, 1},
    {"com.velvaro.mz.a06", {"0522", "Rule the cats"}, {"0523", "Stun 300 cats"},
     "ach_stun3.png", Counter::Stuns, 300, item::kPaysDiamonds, 3},
};
// clang-format on

ItemRecord recordOf(const Achievement& achievement) {
    const std::string id(achievement.id);
    ItemRecord record = {{item::kIap, id},
                         {item::kTitle, localized(achievement.title)},
                         {item::kDesc, localized(achievement.description)},
                         {item::kButton, LocalizedString("0501", "Claim")},
                         {item::kIcon, "question_mark.png"},
                         {item::kIconActive, achievement.icon},
                         {item::kActive, store.get(keys::achievementState(id))}};
    record.setNumber(item::kType, static_cast<int>(ItemType::Achievement));
    // For an achievement the mode field carries the currency of the reward, where a card's record
    // holds its mode mask.
    record.setNumber(item::kMode, achievement.currency);
    record.setNumber(item::kValue, achievement.reward);
    return record;
}

}  // namespace

void Utils::initAchievements() {
    achievements.clear();
    for (const Achievement& achievement : kAchievements) achievements.push_back(recordOf(achievement));
}

std::vector<ItemRecord> Utils::getActivatedAchivements() {
    // The two mode digits serve as mask bits: 1 | 2 = 3 counts both kinds of level.
    const int stars = getNumStars(digitOf(LevelMode::Runner) | digitOf(LevelMode::Maze));
    const int stuns = store.get(keys::kStuns);

    std::vector<ItemRecord> waiting;
    for (const Achievement& achievement : kAchievements) {
        const int count = achievement.counter == Counter::Stars ? stars : stuns;
        // Meeting a goal exactly is enough. With 210 stars the goals of 50 and 200 pass and the
        // one of 300 is skipped.
        if (count < achievement.goal) continue;
        // Read afresh: a record from before a claim would offer the reward a second time.
        ItemRecord record = recordOf(achievement);
        if (activateAchievement(record)) waiting.push_back(std::move(record));
    }
    initAchievements();
    return waiting;
}

bool Utils::activateAchievement(const ItemRecord& record) {
    // A state above `kReached` means claimed, and writing `kReached` over it would offer the
    // reward again. One that is merely reached passes, so it is returned by every check until it
    // is claimed.
    if (record.number(item::kActive) > item::kReached) return false;
    store.save(keys::achievementState(record.text(item::kIap)), std::to_string(item::kReached));
    return true;
}

void Utils::addStun() { addToCount(keys::kStuns, 1); }

}  // namespace mippo
