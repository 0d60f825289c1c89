#pragma once

#include "bake/maze/Room.h"

namespace mippo::bake {

/// The height of a papered wall, in cells.
constexpr int kTallFace = 3;

/// A stretch of wall that faces the player. It is drawn on the wall's own lowest cells, so it hides no floor.
struct Face {
    Cell foot;  ///< Its bottom left cell.
    int width, height;

    int top() const { return foot.y + 1 - height; }
};

/// Gives the walls of a maze their height: a face wherever floor lies in front, and a rimmed top on the rest.
class Walls {
public:
    explicit Walls(const Maze& maze);

    const std::vector<Face>& faces() const { return faces_; }

    Stamps build(const WallSet& pieces, const RoomImage* wallpaper) const;

    /// The light comes from the top left, so shadows fall below and to the right of every wall.
    Stamps castShadows(const RoomImage* longShadow, const RoomImage* shortShadow) const;

private:
    enum class Part { Floor, Top, Face };

    void raiseFace(Cell foot);
    bool isTop(Cell cell) const { return parts_[cell] == Part::Top; }
    void addRims(Stamps& stamps, const RoomImage* rim) const;
    void addCorners(Stamps& stamps, const WallSet& pieces) const;

    const Maze& maze_;
    Grid<Part> parts_;
    std::vector<Face> faces_;
};

}  // namespace mippo::bake
