#pragma once

#include "bake/audio/Sound.h"
#include "bake/core/Error.h"

namespace mippo::bake::sound {

/// Plays an .sfx recipe, in mono, at the loudness that effects share.
Sound renderEffect(const std::string& text, const fs::path& file);

}  // namespace mippo::bake::sound
