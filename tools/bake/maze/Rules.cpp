/*
 * Refuses a maze that breaks a rule of play, at the first fault found. checkRules runs the checks
 * in an order that they depend on: a solid border keeps the flood of reachableCells inside the
 * grid, and checkCast makes sure that there is a Mippo before checkItems and checkChasers ask for
 * the first one. Lines of sight and patrol legs are both traced by cellsAlong, while reachability
 * comes from a flood fill that also passes through tubes.
 */
#include "bake/maze/Rules.h"

#include <algorithm>
#include <cstdlib>

namespace mippo::bake {
namespace {

// A name with a capital is a proper one and takes no article.
std::string the(const MazeObject& object) {
    const std::string name(object.kind->name);
    return std::isupper(name[0]) ? name : "the " + name;
}

// Items of these roles must be reachable and must not sit beside a thin wall, even outside a
// niche.
bool attractsStrokes(Role role) {
    return role == Role::SmallCheese || role == Role::BigCheese || role == Role::Bonus || role == Role::Hideout;
}

bool isInTheOpen(const Maze& maze, Cell cell) {
    return std::ranges::all_of(cellsAround(cell), [&](Cell near) { return maze.isFloor(near); });
}

/// The cells that a chaser's glance passes, one step along one axis at a time.
std::vector<Cell> cellsAlong(Cell from, Cell to) {
    // Gives across + down + 1 cells, both ends included. The error tells which axis lags behind:
    // from (0, 0) to (2, 1) it is 1, -1, 3, so the steps go right, down, right. A tie goes down or
    // up first, so (0, 0) to (1, 1) passes (0, 1), while the way back passes (1, 0).
    const int across = std::abs(to.x - from.x), down = std::abs(to.y - from.y);
    const Cell stepAcross = to.x > from.x ? kRight : kLeft, stepDown = to.y > from.y ? kDown : kUp;
    std::vector<Cell> cells{from};
    for (int error = across - down; std::ssize(cells) <= across + down;) {
        cells.push_back(cells.back() + (error > 0 ? stepAcross : stepDown));
        error += error > 0 ? -2 * down : 2 * across;
    }
    return cells;
}

// Counts the two end cells as well, and can differ when the ends are swapped.
bool hasClearLine(const Maze& maze, Cell from, Cell to) {
    return std::ranges::none_of(cellsAlong(from, to), [&](Cell cell) { return maze.isSolid(cell); });
}

void checkBorder(const Maze& maze) {
    for (const Cell cell : maze.ground.cells()) {
        // A cell is on the edge when one of its sides is outside the grid.
        const bool isOnEdge =
            std::ranges::any_of(kSides, [&](Cell side) { return !maze.ground.contains(cell + side); });
        if (isOnEdge && maze.ground[cell] != Ground::Wall) maze.refuse(cell, "the border must be solid wall");
    }
}

/// Any two floor cells that touch must lie in one open square of three by three, or the chasers' search gives up.
void checkCorridors(const Maze& maze) {
    Grid<bool> open(maze.ground.width(), maze.ground.height(), false, false);
    // Marks the centres of open squares once, so that the search below just looks them up.
    for (const Cell cell : open.cells()) open.set(cell, isInTheOpen(maze, cell));
    for (const Cell cell : open.cells()) {
        // The empty step tests the cell by itself. Right and down are enough for pairs, since the
        // left and upper neighbours have tested theirs with this cell.
        for (const Cell step : {Cell{}, kRight, kDown}) {
            if (!maze.isFloor(cell) || !maze.isFloor(cell + step)) continue;
            // These are the centres of the squares that hold both cells. A single cell has 3 by 3
            // of them; a pair side by side has 2 by 3, starting in the row above the left cell.
            const auto centres = cellsOf(cell + step + kUp + kLeft, 3 - step.x, 3 - step.y);
            if (std::ranges::none_of(centres, [&](Cell centre) { return open[centre]; })) {
                maze.refuse(cell, "too narrow: a corridor is at least 3 characters wide or 2 rows high");
            }
        }
    }
}

void checkCast(const Maze& maze) {
    for (const char symbol : {'M', 'E', '@'}) {
        const ObjectKind* kind = findKind(symbol);
        // Something missing has no cell to blame, so the error names the grid's first one.
        if (maze.all(kind->role).empty()) maze.refuse({}, "the grid has no " + std::string(kind->name));
    }
    for (const MazeObject& object : maze.objects) {
        // Kinds are compared and not roles, so tubes pair up by their symbol. More than two ends
        // of one kind are allowed.
        const auto alike = std::ranges::count(maze.objects, object.kind, &MazeObject::kind);
        const bool isUnique = std::string_view("MEZL").find(object.kind->symbol) != std::string_view::npos;
        if (isUnique && alike > 1) maze.refuse(object.cell, the(object) + " is in the grid more than once");
        if (object.kind->role == Role::Tube && alike < 2) maze.refuse(object.cell, the(object) + " has no other end");
    }
}

void checkNiche(const Maze& maze, const MazeObject& hole) {
    // Swapping x and y turns the direction by a quarter. A hole at (5, 4) that faces right needs
    // wall at (5, 5), (5, 3) and (4, 4), and something solid at (3, 4).
    const Cell ahead = hole.facing, aside{ahead.y, ahead.x};
    const auto isWall = [&](Cell offset) { return maze.ground[hole.cell + offset] == Ground::Wall; };
    if (!isWall(aside) || !isWall(aside * -1) || !isWall(ahead * -1)) {
        maze.refuse(hole.cell, the(hole) + " needs a niche, with wall on both sides and behind");
    }
    if (!maze.isSolid(hole.cell - ahead * 2)) {
        maze.refuse(hole.cell, "the wall behind " + the(hole) + " is so thin that a stroke would snap through it");
    }
    for (const MazeObject& other : maze.objects) {
        // Two cells ahead have to be free of traps and hazards, and the error points at the object
        // in the way.
        const bool isAhead = other.cell == hole.cell + ahead || other.cell == hole.cell + ahead * 2;
        const bool isHarmful = other.kind->role == Role::Deadly || other.kind->role == Role::Hazard;
        if (isAhead && isHarmful) maze.refuse(other.cell, the(other) + " blocks the way out of " + the(hole));
    }
}

void checkItems(const Maze& maze) {
    const Grid<bool> reachable = reachableCells(maze);
    for (const MazeObject& object : maze.objects) {
        const bool hasNiche = maze.ground[object.cell] == Ground::Niche;
        if (hasNiche) checkNiche(maze, object);
        // Whatever sits in a niche is checked, whatever its role. Elsewhere, objects that do not
        // attract strokes are left alone, so a chaser may stand where Mippo cannot go.
        if (!hasNiche && !attractsStrokes(object.kind->role)) continue;
        // A niche is left out here because checkNiche has its own test of the wall behind it.
        if (!hasNiche && isBesideThinWall(maze, object.cell)) {
            maze.refuse(object.cell, the(object) + " is beside a thin wall, and a stroke would snap through to it");
        }
        if (!reachable[object.cell]) maze.refuse(object.cell, "Mippo cannot reach " + the(object));
    }
}

void checkRoutes(const Maze& maze) {
    for (const auto& [name, cell] : maze.waypoints) {
        const auto touchesIt = [letter = name](const Leg& leg) { return leg.from == letter || leg.to == letter; };
        if (std::ranges::none_of(maze.legs, touchesIt)) maze.refuse(cell, "this waypoint is on no route");
        if (!isInTheOpen(maze, cell)) maze.refuse(cell, "this waypoint touches a wall or furniture");
    }
    for (const Leg& leg : maze.legs) {
        const Cell from = maze.waypoints.at(leg.from), to = maze.waypoints.at(leg.to);
        // Every cell of the leg needs open floor around it, not just the cell itself, so a leg
        // cannot brush along a wall.
        if (!std::ranges::all_of(cellsAlong(from, to), [&](Cell cell) { return isInTheOpen(maze, cell); })) {
            throw Error(leg.source,
                        std::string("the straight way from ") + leg.from + " to " + leg.to + " is not clear");
        }
    }
}

void checkChasers(const Maze& maze) {
    const Cell mippo = maze.all(Role::Mippo).front().cell;
    for (const MazeObject& chaser : maze.objects) {
        const bool patrols = chaser.kind->role == Role::Patroller;
        if (!patrols && chaser.kind->role != Role::Ghost) continue;
        // A line that grazes a corner is blocked one way and clear the other, so both count.
        if (hasClearLine(maze, chaser.cell, mippo) || hasClearLine(maze, mippo, chaser.cell)) {
            maze.refuse(chaser.cell, the(chaser) + " starts with a clear line to Mippo");
        }
        const auto isInSight = [&](const auto& waypoint) { return hasClearLine(maze, chaser.cell, waypoint.second); };
        // A ghost needs no waypoint. With no waypoints at all none_of is true, so a patroller is
        // refused then too.
        if (patrols && std::ranges::none_of(maze.waypoints, isInSight)) {
            maze.refuse(chaser.cell, the(chaser) + " needs a waypoint in sight");
        }
    }
}

}  // namespace

// Thin means one cell: with the item at x = 5, wall at 6 and floor at 7 count, but wall at both 6
// and 7 does not.
bool isBesideThinWall(const Maze& maze, Cell cell) {
    return std::ranges::any_of(kSides,
                               [&](Cell side) { return maze.isSolid(cell + side) && maze.isFloor(cell + side * 2); });
}

// Needs a Mippo in the maze, whose cell starts the flood. The frontier may hold a cell several
// times; the test after popping drops the repeats and so ends the loop.
Grid<bool> reachableCells(const Maze& maze) {
    Grid<bool> reached(maze.ground.width(), maze.ground.height(), false, false);
    Grid<bool> deadly = reached;
    for (const MazeObject& trap : maze.all(Role::Deadly)) {
        // The cells around a trap are barred along with the trap, so a passage that leads close by
        // one counts as closed.
        for (const Cell cell : cellsAround(trap.cell)) deadly.set(cell, true);
    }
    const std::vector<MazeObject> tubes = maze.all(Role::Tube);
    std::vector<Cell> frontier{maze.all(Role::Mippo).front().cell};
    while (!frontier.empty()) {
        const Cell cell = frontier.back();
        frontier.pop_back();
        if (reached[cell] || deadly[cell] || maze.isSolid(cell)) continue;
        reached.set(cell, true);
        for (const Cell side : kSides) frontier.push_back(cell + side);
        const auto entered = std::ranges::find(tubes, cell, &MazeObject::cell);
        if (entered == tubes.end()) continue;
        for (const MazeObject& tube : tubes) {
            // All ends of the same kind are queued, including the one just entered, which is
            // dropped as already reached.
            if (tube.kind == entered->kind) frontier.push_back(tube.cell);
        }
    }
    return reached;
}

void checkRules(const Maze& maze) {
    checkBorder(maze);
    checkCorridors(maze);
    checkCast(maze);
    checkItems(maze);
    checkRoutes(maze);
    checkChasers(maze);
}

}  // namespace mippo::bake
