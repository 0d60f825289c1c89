#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "services/LevelId.h"
#include "services/SheetKind.h"
#include "services/items/ItemRecord.h"

namespace mippo {

class MenuItem;
class Node;
class Scene;

/// What the diamond shop lists.
enum class ShopPage { Everything = 0, DiamondsOnly = 1 };

/// How a lower folder reaches a screen or a mode that it may not include. They are defined in app/Routes.cpp.
namespace routes {

/// Replaces the running scene with the main menu, moving in from the left. The music is the caller's affair.
void showMenu();

// These replace the running scene, moving in from the right. Screens go through `Utils::startLevel`.
void startMaze(LevelId level);
void startMatch3(LevelId level);
/// Resets and starts the runner's data first. The level is the stored current one.
void startRunner();
/// The sheets that a level's mode will load, so that they can be decoded while the level is being started.
SheetKind sheetsOfLevel(LevelId level);

/// Replaces the running scene with a level's card shop, without its back button.
void showCardShop(LevelId level);

/// Pushes the help pages.
void openHelp();

/// Pushes the diamond shop, and returns its scene so that the caller can put an alert on it.
Ref<Scene> openDiamondShop(ShopPage page);

/// Opens a chest level's box on `host`, showing the cards (there may be none) and granting the diamonds.
void openChest(Node& host, const std::vector<ItemRecord>& cards, int diamonds, bool backToMenu);

/// The cheese and diamond totals for the top-right corner. When enabled, a tap opens the diamond shop on `page`.
Ref<MenuItem> makeCurrencyBox(bool enabled, ShopPage page = ShopPage::Everything);

/// Pauses a running runner level, or resumes a paused one. Does nothing when no runner level is alive.
void toggleRunnerPause();

}  // namespace routes
}  // namespace mippo
