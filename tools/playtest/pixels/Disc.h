#pragma once

#include "engine/scene/Sprite.h"

namespace mippo::playtest {

/// A white disc on a transparent square: a shape whose pixels are known, for trying the pixel test.
Ref<Sprite> makeDisc(int diameter, std::uint8_t alpha = 255);

}  // namespace mippo::playtest
