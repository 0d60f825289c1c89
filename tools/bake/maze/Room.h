#pragma once

#include "bake/maze/Maze.h"
#include "bake/maze/Theme.h"

namespace mippo::bake {

enum class Pose { Upright, Mirrored, UpsideDown, HalfTurn, TurnedRight, TurnedLeft };

/// An image in a room's picture. Positions are in points from the top left.
struct Stamp {
    const RoomImage* image;
    int left, top;
    Pose pose = Pose::Upright;

    bool isTurned() const { return pose == Pose::TurnedRight || pose == Pose::TurnedLeft; }
    int width() const { return isTurned() ? image->height : image->width; }
    int height() const { return isTurned() ? image->width : image->height; }
};

using Stamps = std::vector<Stamp>;

/// The picture of a level: layers of stamps, lowest first.
struct Room {
    int width = 0, height = 0;
    std::vector<Stamps> layers;
};

/// Builds and furnishes the room of a sound maze, the same way each time. Levels take turns with the theme's floors and
/// wallpapers by their `number`.
Room composeRoom(const Maze& maze, const Theme& theme, const RoomImages& images, int number);

/// The text of a level's ".xml".
std::string encodePictureFile(const Room& room);

}  // namespace mippo::bake
