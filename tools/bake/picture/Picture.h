#pragma once

#include "bake/core/Job.h"
#include "bake/picture/Image.h"

namespace mippo::bake {

/// The longest side of a picture or sheet: what every GPU that we run on accepts.
constexpr int kMaxTextureSide = 4096;

/// A drawing that is ready to render: its SVG refers to no other file.
struct Picture {
    std::string name;  ///< "coin.png"
    Place source;
    std::string svg;
};

/// The visible part of a picture, and where it lay in the whole.
struct Cutout {
    Image image;
    int left = 0, top = 0;
    int fullWidth = 0, fullHeight = 0;
};

/// One pixel for each point, times `scale`.
Image render(const Picture& picture, double scale = 1);

/// Renders an SVG file with the shared parts that it uses; a relative path starts at content/.
Image renderFile(Workbench& bench, const fs::path& svgFile, double scale = 1);

/// Renders and trims a picture, or takes it from the cache.
Cutout renderCutout(const Workbench& bench, const Picture& picture);

/// The SVG and rig files below a folder.
std::vector<fs::path> pictureSources(const fs::path& folder);

/// The pictures that these SVG and rig files describe, sorted by name. A name that occurs twice is an `Error`.
std::vector<Picture> loadPictures(Workbench& bench, const std::vector<fs::path>& sources);

}  // namespace mippo::bake
