#pragma once

#include "bake/picture/Picture.h"

namespace mippo::bake {

struct Exhibit {
    std::string name;
    Image image;
};

/// The images in rows, each with its name under it.
Image layOut(const std::vector<Exhibit>& exhibits);

/// Lays out, with their names, on a mid-tone, every picture that matches a pattern. A pattern is a name with shell
/// wildcards ("coin*"), a sheet ("common-0"), or the path of an SVG or rig file anywhere.
Image contactSheet(const Folders& folders, const std::vector<std::string>& patterns, double scale);

}  // namespace mippo::bake
