#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace mippo {

/// One "sprite" element of a level's picture file.
struct RoomPiece {
    /// Of its middle, counted right and down from the picture's top-left corner.
    Vec2 centre;
    bool flipX = false;
    bool flipY = false;
    bool rot90 = false;
    bool rot270 = false;
};

/// Turns, mirrors and places the image as the piece says, on whole points of a picture of that height.
void layOutRoomPiece(Node& image, const RoomPiece& piece, int pictureHeight);

/// Draws the room that "classic/STEM.xml" describes into one texture, which has its bottom row first.
/// A missing or inconsistent file is reported by name and gives null.
Ref<Texture> composeLevelPicture(const std::string& stem);

}  // namespace mippo
