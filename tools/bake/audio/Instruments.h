#pragma once

#include <optional>
#include <string_view>

#include "bake/audio/Orchestra.h"

namespace mippo::bake::sound {

std::optional<Instrument> instrumentNamed(std::string_view name);

/// The MIDI key of a note such as "F#4" or "Bb2", or on the drum kit of a drum such as "snare".
std::optional<int> keyNamed(std::string_view name, Instrument instrument);

}  // namespace mippo::bake::sound
