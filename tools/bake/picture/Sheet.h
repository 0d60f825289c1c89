#pragma once

#include "bake/picture/Picture.h"

namespace mippo::bake {

/// The folders below content/art/ whose name ends in "-<digit>", sorted.
std::vector<fs::path> sheetFolders(const Folders& folders);

/// Renders and packs the pictures, and writes STEM.webp with its frame list STEM.plist.
void writeSheet(Workbench& bench, const fs::path& stem, const std::vector<Picture>& pictures);

}  // namespace mippo::bake
