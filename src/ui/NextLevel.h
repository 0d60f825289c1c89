#pragma once

#include "services/LevelId.h"

// Going on to a level from the end of another, without the world map. A chest opens on `host`, and leads to the menu.
namespace mippo {

class Node;

/// Replaces the running scene with the level's card shop, or with the level when it has none.
void enterLevel(LevelId level, Node& host);
/// Whether the current level has a next one that is open.
bool hasNextLevel();
/// Makes that the current level and enters it; false when there is none.
bool enterNextLevel(Node& host);

}  // namespace mippo
