#include "services/Keys.h"

#include "engine/core/Format.h"
#include "services/Utils.h"

namespace mippo::keys {

Number stars(LevelId level) { return {format("saved_level_%04d_stars", level), 0}; }
Number olderStars(int world, int levelNumber) { return {format("World_%d_lv%d", world, levelNumber - 1), 0}; }

Number cardLevel(int cardId) { return {format("saved_card_level_%d", cardId), 0}; }
Number slotCard(int slot, LevelMode mode) { return {format("saved_card_%d_mode_%d", slot, digitOf(mode)), kNoCard}; }
Number costumeOwned(Costume costume) { return {format("saved_costume_%d", idOf(costume)), 0}; }

Text achievementState(const std::string& achievementId) { return {achievementId, "0"}; }

Number dailyStartDate() { return {"saved_daily_start_date", Utils::getDaysFrom1900()}; }

}  // namespace mippo::keys
