#pragma once

#include <optional>

#include "bake/picture/Image.h"

namespace mippo::bake {

/// Moves the boxes so that none overlap, in as little area as it can find, and returns the box around them all.
/// Returns nothing when they do not fit in a square of `maxSide`.
std::optional<Box> pack(std::vector<Box>& boxes, int maxSide);

}  // namespace mippo::bake
