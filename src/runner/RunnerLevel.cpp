/*
 * Derives the run's level and scenery from stored values.
 */
#include "runner/RunnerLevel.h"

#include "services/Keys.h"
#include "services/Utils.h"

namespace mippo {
namespace {

constexpr int kFirstGardenLevel = 22;
constexpr int kFirstLevelOfAllThemes = 32;

}  // namespace

int runnerLevelIndex() { return Utils::getLevelIndex(store.get(keys::kCurLevel)); }

RunnerTheme themeOfLevel(int levelIndex) {
    if (levelIndex < kFirstGardenLevel) return RunnerTheme::ZorvHouse;
    const int themesInTurn = levelIndex < kFirstLevelOfAllThemes ? 2 : kRunnerThemeCount;
    // Level 22 gives 21 % 2 = 1, the garden; level 33 gives 32 % 3 = 2, the mouse's house.
    return RunnerTheme{(levelIndex - 1) % themesInTurn};
}

int runnerThemeIndex() {
    const int stored = Utils::getCurrentLevel();
    // A stored number outside the tables falls back to a valid row.
    return stored >= 0 && stored < kRunnerThemeCount ? stored : static_cast<int>(RunnerTheme::MippoHouse);
}

}  // namespace mippo
