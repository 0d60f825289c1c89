#pragma once

#include "bake/audio/Recipe.h"

namespace mippo::bake::sound {

/// One sounding of a layer that is not played on an instrument, with its frequencies multiplied by `transpose`.
/// The same seed gives the same noise.
Sound synthesize(const Layer& layer, double transpose, unsigned seed);

/// Passes a mono sound through the layer's filters.
void applyFilters(Sound& sound, const Layer& layer, double transpose);

}  // namespace mippo::bake::sound
