#pragma once

#include "bake/audio/Sound.h"
#include "bake/core/Error.h"

namespace mippo::bake::sound {

/// An MP3 file that decodes to exactly as many frames as the sound has. A failure is blamed on `source`.
std::string encodeMp3(const Sound& sound, const fs::path& source);

}  // namespace mippo::bake::sound
