#pragma once

#include "bake/picture/Library.h"
#include "bake/picture/Picture.h"

namespace mippo::bake {

/// Every frame that a rig file asks for. docs/pictures.md describes the format.
std::vector<Picture> loadRig(Library& library, const fs::path& file);

}  // namespace mippo::bake
