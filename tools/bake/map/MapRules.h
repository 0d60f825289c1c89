#pragma once

#include <pugixml.hpp>

#include "bake/core/Error.h"

namespace mippo::bake {

/// Throws `Error` unless the TMX `map` has every level's node, whole and apart from the others, and its bonus buildings
/// where the game can lead a player through them. docs/world-map.md lists the rules.
void checkWorldMap(pugi::xml_node map, const fs::path& file);

}  // namespace mippo::bake
