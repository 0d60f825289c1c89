#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/SpriteFrame.h"

namespace mippo {

/// The frames that a property list describes, with their texture. A missing or damaged sheet is reported and gives
/// none.
std::vector<Ref<SpriteFrame>> loadSheet(std::string_view plistName);

/// The image that goes with a sheet whose list names no other.
std::string usualImageOf(std::string_view plistName);

}  // namespace mippo
