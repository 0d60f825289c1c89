/*
 * Encodes a maze as the binary grid file: a signature, the size of the grid, a record for each
 * cell, the patrol legs and five zero numbers. Numbers take four bytes, lowest byte first. The
 * order of the cell records matters, because the small cheese must lead it, the source's own
 * pieces before the added ones.
 */
#include "bake/maze/GridFile.h"

#include <algorithm>
#include <cmath>

#include "bake/maze/Rules.h"

namespace mippo::bake {
namespace {

constexpr std::string_view kSignature = "MIPPOMZ1";
constexpr int kUnusedCellBytes = 12;
constexpr int kRouteHeaderBytes = 256;
constexpr int kTextRecords = 5;

enum class WalkType { Floor = 0, Wall = 1, Slow = 3 };

/// How many of the small cheese cells the game fills when no card is played.
long placedWithoutCard(std::size_t listed) { return std::lround(70.f * static_cast<float>(listed) / 100 - 0.4f); }

/// The best cells for more cheese first: between two pieces of a trail, and then beside any piece.
std::vector<Cell> cellsForMoreCheese(const std::vector<Cell>& trail) {
    // Pieces at x 3 and 5 suggest 4, and pieces at 3 and 7 suggest 5. A cell can be suggested more
    // than once; listSmallCheese drops the repeats.
    std::vector<Cell> cells;
    for (const int half : {1, 2}) {
        for (const Cell cell : trail) {
            for (const Cell step : {kRight * half, kDown * half}) {
                if (std::ranges::count(trail, cell + step * 2) > 0) cells.push_back(cell + step);
            }
        }
    }
    for (const Cell side : kSides) {
        for (const Cell cell : trail) cells.push_back(cell + side);
    }
    return cells;
}

std::vector<Cell> listSmallCheese(const Maze& maze) {
    std::vector<Cell> cheese;
    for (const MazeObject& piece : maze.all(Role::SmallCheese)) cheese.push_back(piece.cell);
    const long drawn = std::ssize(cheese);
    // With 9 pieces drawn the list grows to 13, as 9.1 - 0.4 rounds to 9. Each added cell raises
    // the result by 1 at most, so it never jumps past the number drawn. An empty list is complete
    // at once, so front() below has a piece to return.
    const auto isComplete = [&] { return placedWithoutCard(cheese.size()) >= drawn; };

    Grid<bool> vacant = reachableCells(maze);
    for (const MazeObject& object : maze.objects) vacant.set(object.cell, false);
    for (const Cell cell : cellsForMoreCheese(cheese)) {
        if (isComplete() || !vacant[cell] || isBesideThinWall(maze, cell)) continue;
        cheese.push_back(cell);
        vacant.set(cell, false);
    }
    if (!isComplete()) maze.refuse(cheese.front(), "the small cheese leaves no room for what a card adds to it");
    return cheese;
}

// Writes the low 32 bits, so 258 becomes the bytes 2, 1, 0, 0.
void put(std::string& bytes, long number) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(number >> shift));
}

void put(std::string& bytes, Cell cell) {
    put(bytes, cell.x);
    put(bytes, cell.y);
}

WalkType walkTypeOf(const Maze& maze, Cell cell) {
    // Furniture counts as wall here, while a niche can be walked into and comes out as floor.
    if (maze.isSolid(cell)) return WalkType::Wall;
    return maze.ground[cell] == Ground::SlowFloor ? WalkType::Slow : WalkType::Floor;
}

void putCells(std::string& bytes, const Maze& maze) {
    std::vector<Cell> order = listSmallCheese(maze);
    Grid<int> codes(maze.ground.width(), maze.ground.height(), 0, 0);
    for (const Cell cell : order) codes.set(cell, findKind('.')->code);
    // Must run before the other objects get their codes, since it adds the cells whose code is
    // still 0. That way each cell is listed exactly once.
    std::ranges::copy_if(codes.cells(), std::back_inserter(order), [&](Cell cell) { return codes[cell] == 0; });
    for (const MazeObject& object : maze.objects) codes.set(object.cell, object.kind->code);

    put(bytes, std::ssize(order));
    for (const Cell cell : order) {
        put(bytes, cell);
        put(bytes, static_cast<int>(walkTypeOf(maze, cell)));
        bytes.append(kUnusedCellBytes, '\0');
        put(bytes, codes[cell]);
    }
}

/// One group with an entry for each leg: the game joins entries by position, and links them both ways.
void putRoutes(std::string& bytes, const Maze& maze) {
    put(bytes, 1);
    bytes.append(kRouteHeaderBytes, '\0');
    put(bytes, std::ssize(maze.legs));
    for (const Leg& leg : maze.legs) {
        // Both lookups succeed, because readRoute accepts only waypoints that the grid has.
        put(bytes, maze.waypoints.at(leg.from));
        put(bytes, 1);
        put(bytes, maze.waypoints.at(leg.to));
    }
}

}  // namespace

std::string encodeGridFile(const Maze& maze) {
    std::string bytes(kSignature);
    put(bytes, maze.ground.width());
    put(bytes, maze.ground.height());
    put(bytes, kCellSize);
    putCells(bytes, maze);
    putRoutes(bytes, maze);
    for (int i = 0; i < kTextRecords; ++i) put(bytes, 0);
    return bytes;
}

}  // namespace mippo::bake
