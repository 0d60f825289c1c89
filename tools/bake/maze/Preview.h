#pragma once

#include "bake/picture/Picture.h"

namespace mippo::bake {

/// Draws levels side by side, with their objects and patrol routes. A pattern is the name of a level with shell
/// wildcards ("03-*"), or the path of a maze file anywhere.
Image previewMazes(const Folders& folders, const std::vector<std::string>& patterns, double scale);

}  // namespace mippo::bake
