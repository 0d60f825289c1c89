#pragma once

#include "bake/picture/Picture.h"

namespace mippo::bake {

/// Lays out, with their names, on a mid-tone, every picture that matches a pattern. A pattern is a name with shell
/// wildcards ("coin*"), a sheet ("common-0"), or the path of an SVG or rig file anywhere.
Image contactSheet(const Folders& folders, const std::vector<std::string>& patterns, double scale);

}  // namespace mippo::bake
