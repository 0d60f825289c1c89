#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace mippo {

class GenericAlert;
class Items;

/// What the first world tells a new player, and how it points things out.
namespace hints {

// The levels that have a second hint, in the middle of play.
inline constexpr int kExitLesson = 1;
inline constexpr int kTubeLesson = 3;

/// Lies over all but Mippo as any level opens.
inline constexpr Colour kShade{0, 0, 0, 127};

std::string title();
/// What level 1 to 10 opens with.
std::string openingText(int levelNumber);
Ref<Node> openingPicture(int levelNumber);

/// Moves the alert's box off the middle, to uncover something.
void moveBox(GenericAlert& alert, Vec2 offset);
/// Add an arrow to the alert, to the right of the item or below it.
void pointLeftAt(GenericAlert& alert, const Items& item);
void pointUpAt(GenericAlert& alert, const Items& item);

}  // namespace hints
}  // namespace mippo
