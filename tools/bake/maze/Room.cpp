/*
 * Stacks the picture of a level out of stamps and writes it as XML. composeRoom works out the
 * walls first, because the decoration needs their faces, and then lists the layers from the floor
 * up. encodePictureFile keeps that order in the text. Stamps point at RoomImage objects, which
 * have to outlive the room.
 */
#include "bake/maze/Room.h"

#include <sstream>

#include "bake/maze/Decorator.h"
#include "bake/maze/Walls.h"

namespace mippo::bake {
namespace {

// Tiles run past the right and bottom edges when the room is not a whole number of tiles. A floor
// of size 0 would loop without end, but the RoomImages constructor refuses such an image.
Stamps layFloor(const Room& room, const RoomImage* floor) {
    Stamps tiles;
    for (int top = 0; top < room.height; top += floor->height) {
        for (int left = 0; left < room.width; left += floor->width) tiles.push_back({floor, left, top});
    }
    return tiles;
}

/// One blob for each character of slow floor. They overlap, and so run together.
Stamps spillSlowFloor(const Maze& maze, const RoomImage* blob) {
    Stamps blobs;
    for (const Cell cell : maze.ground.cells()) {
        // A character of the grid is kCellsPerRow cells high, so its first cell stands for all of
        // them.
        if (maze.ground[cell] != Ground::SlowFloor || cell.y % kCellsPerRow != 0) continue;
        const int left = cell.x * kCellSize + (kCellSize - blob->width) / 2;
        const int top = (cell.y + 1) * kCellSize - blob->height / 2;
        constexpr Pose kPoses[] = {Pose::Upright, Pose::UpsideDown, Pose::Mirrored, Pose::HalfTurn};
        // Neighbours across get different poses, which makes the repeated image less plain to see.
        // Cell (5, 0) has 5 % 4 = 1 and lies UpsideDown.
        blobs.push_back({blob, left, top, kPoses[(cell.x + cell.y) % std::size(kPoses)]});
    }
    return blobs;
}

/// The game turns a rotated image upside down unless it is told to flip it.
std::string_view flagsOf(Pose pose) {
    switch (pose) {
        case Pose::Upright: return "";
        case Pose::Mirrored: return R"( flipX="1")";
        case Pose::UpsideDown: return R"( flipY="1")";
        case Pose::HalfTurn: return R"( flipX="1" flipY="1")";
        case Pose::TurnedRight: return R"( flipY="1" rot90="1")";
        case Pose::TurnedLeft: return R"( flipY="1" rot270="1")";
    }
    return "";
}

}  // namespace

Room composeRoom(const Maze& maze, const Theme& theme, const RoomImages& images, int number) {
    // Testing walls.top is enough for the walls, since Theme::apply sets all the pieces together.
    if (theme.floors.empty() || theme.wallpapers.empty() || !theme.walls.top) {
        throw Error({maze.file}, "its theme needs floors, wallpapers and walls");
    }
    // Levels count from 1: with three floors, level 4 has (4 - 1) % 3 = 0 and takes the first
    // again.
    const auto inTurn = [&](const ImageList& list) { return list[(number - 1) % list.size()]; };
    const auto common = [&](const std::string& name) { return images.find(name, {maze.file}); };
    const Walls walls(maze);
    const Decoration decoration = decorate(maze, theme, walls.faces(), number);

    Room room{maze.ground.width() * kCellSize, maze.ground.height() * kCellSize, {}};
    room.layers = {
        layFloor(room, inTurn(theme.floors)),
        decoration.onFloor,
        spillSlowFloor(maze, common("SlowFloor")),
        walls.castShadows(common("Shadow_Big"), common("Shadow_Small")),
        walls.build(theme.walls, inTurn(theme.wallpapers)),
        decoration.onWalls,
        decoration.furniture,
    };
    return room;
}

std::string encodePictureFile(const Room& room) {
    std::ostringstream xml;
    xml << "<root width=\"" << room.width << "\" height=\"" << room.height << "\">\n<layers>\n";
    for (const Stamps& layer : room.layers) {
        xml << "<layer>\n";
        for (const Stamp& stamp : layer) {
            // A sprite is placed by its centre, and a turned stamp gives its swapped sides here.
            // The name is split into folder and stem: FloorA/Floor01.png becomes atlas FloorA/ and
            // sprite Floor01.
            xml << "<sprite x=\"" << stamp.left + stamp.width() / 2 << "\" y=\"" << stamp.top + stamp.height() / 2
                << '"' << flagsOf(stamp.pose) << " atlas=\"" << stamp.image->name.parent_path().native()
                << "/\" sprite=\"" << stamp.image->name.stem().native() << "\"/>\n";
        }
        xml << "</layer>\n";
    }
    xml << "</layers>\n</root>\n";
    return xml.str();
}

}  // namespace mippo::bake
