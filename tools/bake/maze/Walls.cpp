/*
 * Sorts the cells of a maze into floor, wall faces and wall tops, and lays the stamps that draw
 * them. The constructor does the sorting; build and castShadows then read the finished parts and
 * faces. Where wall meets what is not wall below it, a face is raised, tall or low, and the rest
 * of the wall is seen from above as top. Rims and corners follow the outline of the tops, and
 * shadows fall on floor that has wall above it or to its left.
 */
#include "bake/maze/Walls.h"

#include <algorithm>

namespace mippo::bake {
namespace {

/// The end of a partition stays low, however long the partition is.
constexpr int kNarrowestTallFace = 3;

/// A stamp that lies in a cell, pushed against the side or into the corner that `towards` points at.
Stamp pushed(const RoomImage* image, Cell cell, Cell towards, Pose pose) {
    // The pose is set first, since width() and height() depend on it. With no direction the stamp
    // starts at the cell's top left, and a larger image runs on to the right and down.
    Stamp stamp{image, cell.x * kCellSize, cell.y * kCellSize, pose};
    if (towards.x > 0) stamp.left += kCellSize - stamp.width();
    if (towards.y > 0) stamp.top += kCellSize - stamp.height();
    return stamp;
}

/// A strip that is drawn for the top side of a cell, laid along any side.
Stamp along(const RoomImage* strip, Cell cell, Cell side) {
    // The turns bring the strip's upper edge to the side: TurnedLeft puts it on the left,
    // TurnedRight on the right.
    if (side.x != 0) return pushed(strip, cell, side, side == kLeft ? Pose::TurnedLeft : Pose::TurnedRight);
    return pushed(strip, cell, side, side == kUp ? Pose::Upright : Pose::UpsideDown);
}

// Corner pieces are drawn for the top left, and flipping them serves the other three.
constexpr std::pair<Cell, Pose> kCorners[] = {
    {kUp + kLeft, Pose::Upright},
    {kUp + kRight, Pose::Mirrored},
    {kDown + kLeft, Pose::UpsideDown},
    {kDown + kRight, Pose::HalfTurn},
};

}  // namespace

// Everything begins as Top, the outside of the grid too, so a wall that runs off the grid gets no
// rim there.
Walls::Walls(const Maze& maze) : maze_(maze), parts_(maze.ground.width(), maze.ground.height(), Part::Top, Part::Top) {
    for (const Cell cell : parts_.cells()) {
        if (!maze.looksLikeWall(cell)) {
            // isTop skips cells that an earlier face has claimed. The cells must come from left to
            // right, so that a run is raised once, from its left end.
            parts_.set(cell, Part::Floor);
        } else if (isTop(cell) && !maze.looksLikeWall(cell + kDown)) {
            raiseFace(cell);
        }
    }
}

void Walls::raiseFace(Cell foot) {
    const auto isWall = [&](Cell cell) { return maze_.looksLikeWall(cell); };
    // Counts the wall cells to the right that also have no wall below. The caller has tested the
    // first, so the width is at least 1.
    int width = 0;
    while (isWall(foot + kRight * width) && !isWall(foot + kRight * width + kDown)) ++width;
    // Asks for kTallFace rows of wall above the foot, so a tall face still leaves a row of top
    // over it. The test of foot.y keeps the rectangle inside the grid.
    const bool isThick =
        foot.y >= kTallFace && std::ranges::all_of(cellsOf(foot + kUp * kTallFace, width, kTallFace), isWall);
    const Face face{foot, width, isThick && width >= kNarrowestTallFace ? kTallFace : 1};
    for (const Cell cell : cellsOf({foot.x, face.top()}, width, face.height)) parts_.set(cell, Part::Face);
    faces_.push_back(face);
}

// Stamps of one image stay together, so that the game draws them in one batch.
Stamps Walls::build(const WallSet& pieces, const RoomImage* wallpaper) const {
    Stamps stamps;
    for (const int height : {kTallFace, 1}) {
        for (const Face& face : faces_) {
            if (face.height != height) continue;
            // Stamps go into the upper row of a face alone, so the wallpaper image has to reach
            // down over the whole height of a tall face.
            for (const Cell cell : cellsOf({face.foot.x, face.top()}, face.width, 1)) {
                stamps.push_back(pushed(height == 1 ? pieces.lowFace : wallpaper, cell, {}, Pose::Upright));
            }
        }
    }
    for (const Cell cell : parts_.cells()) {
        if (isTop(cell)) stamps.push_back(pushed(pieces.top, cell, {}, Pose::Upright));
    }
    addRims(stamps, pieces.rim);
    addCorners(stamps, pieces);
    return stamps;
}

void Walls::addRims(Stamps& stamps, const RoomImage* rim) const {
    for (const Face& face : faces_) {
        for (const auto& [x, side] : {std::pair{face.foot.x, kLeft}, {face.foot.x + face.width - 1, kRight}}) {
            // Tested at the foot, for the whole end of the face. An end that meets another face
            // gets no rim.
            const bool standsFree = parts_[Cell{x, face.foot.y} + side] == Part::Floor;
            for (const Cell cell : cellsOf({x, face.top()}, 1, face.height)) {
                // Beside a top the rim is left out, as the second loop draws one on that top's own
                // side.
                if (standsFree && !isTop(cell + side)) stamps.push_back(along(rim, cell, side));
            }
        }
    }
    for (const Cell cell : parts_.cells()) {
        for (const Cell side : kSides) {
            if (isTop(cell) && !isTop(cell + side)) stamps.push_back(along(rim, cell, side));
        }
    }
}

void Walls::addCorners(Stamps& stamps, const WallSet& pieces) const {
    Stamps inner;
    for (const Cell cell : parts_.cells()) {
        if (!isTop(cell)) continue;
        for (const auto& [corner, pose] : kCorners) {
            const bool goesOnAcross = isTop(cell + Cell{corner.x, 0}), goesOnAlong = isTop(cell + Cell{0, corner.y});
            // With neither neighbour a top, the outline turns outwards here; with both but not the
            // diagonal, it turns inwards. With just one, the edge is straight and the rim is
            // enough.
            if (!goesOnAcross && !goesOnAlong) {
                stamps.push_back(pushed(pieces.outerCorner, cell, corner, pose));
            } else if (goesOnAcross && goesOnAlong && !isTop(cell + corner)) {
                inner.push_back(pushed(pieces.innerCorner, cell, corner, pose));
            }
        }
    }
    stamps.insert(stamps.end(), inner.begin(), inner.end());
}

Stamps Walls::castShadows(const RoomImage* longShadow, const RoomImage* shortShadow) const {
    Stamps stamps;
    for (const auto& [wallSide, onward] : {std::pair{kUp, kRight}, {kLeft, kDown}}) {
        Grid<bool> shaded(parts_.width(), parts_.height(), false, false);
        for (const Cell cell : parts_.cells()) {
            // The grid is also the list of what is left to do: a shadow clears the cells that it
            // covers.
            shaded.set(cell, parts_[cell] == Part::Floor && parts_[cell + wallSide] != Part::Floor);
        }
        for (const Cell cell : parts_.cells()) {
            int run = 0;
            while (shaded[cell + onward * run]) ++run;
            if (run == 0) continue;
            // If the long shadow covered 3 cells and the short one 1, a run of 7 would get long,
            // long and short. The loop meets the rest of a run again at its first cell that is
            // still shaded.
            const RoomImage* shadow = run * kCellSize >= longShadow->width ? longShadow : shortShadow;
            stamps.push_back(along(shadow, cell, wallSide));
            // The width is the unturned one, which is the length along the wall in both
            // directions.
            for (int i = 0; i * kCellSize < shadow->width; ++i) shaded.set(cell + onward * i, false);
        }
    }
    // Brings the stamps of one image together, with the order among them kept.
    std::stable_partition(stamps.begin(), stamps.end(), [&](const Stamp& stamp) { return stamp.image == longShadow; });
    return stamps;
}

}  // namespace mippo::bake
