#pragma once

#include "bake/maze/RoomImages.h"
#include "bake/maze/Setting.h"

namespace mippo::bake {

using ImageList = std::vector<const RoomImage*>;

/// The pieces of one kind of wall.
struct WallSet {
    const RoomImage *top = nullptr, *lowFace = nullptr, *rim = nullptr, *innerCorner = nullptr, *outerCorner = nullptr;
};

/// What the rooms of a world are made of. content/mazes/themes.txt says what each list is for.
struct Theme {
    WallSet walls;
    ImageList floors, wallpapers, furniture, hangings, daylight, corners, rugs, specks;
    unsigned shuffle = 0;  ///< Another number furnishes the same maze another way.

    /// Replaces the list, or the walls, that the setting names.
    void apply(const Setting& setting, const RoomImages& images);
};

/// The theme of each world, by its number.
std::map<int, Theme> parseThemes(const std::string& text, const fs::path& file, const RoomImages& images);

}  // namespace mippo::bake
