#pragma once

#include "bake/audio/Sound.h"
#include "bake/core/Error.h"

namespace mippo::bake::sound {

/// Plays ABC notation, in stereo, at the loudness that tunes share. With "R:loop" in its header it repeats seamlessly.
Sound renderTune(const std::string& abc, const fs::path& file);

}  // namespace mippo::bake::sound
