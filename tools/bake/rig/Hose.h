#pragma once

#include "bake/rig/Puppet.h"

namespace mippo::bake {

/// SVG for a hose that runs smoothly through these points, with its widths times `scale`.
std::string drawHose(const Hose& hose, const std::vector<Point>& course, double scale, bool mirrored);

}  // namespace mippo::bake
