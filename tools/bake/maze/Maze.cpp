/*
 * Reads a maze source into ground, objects, waypoints and patrol legs. Lines are first sorted into
 * grid rows and settings; the grid is read before the settings, since routes name its waypoints.
 * Each character covers two cells, one above the other. Faults are thrown as an Error that names
 * their place.
 */
#include "bake/maze/Maze.h"

#include <algorithm>

namespace mippo::bake {
namespace {

constexpr int kMaxCellsAcross = 2048 / kCellSize;

// Letters that the legend uses, such as 'v', cannot name a waypoint.
bool isWaypointName(char symbol) { return symbol >= 'a' && symbol <= 'z' && !findKind(symbol); }

bool needsNiche(const ObjectKind* kind) { return kind && (kind->role == Role::Exit || kind->role == Role::Tube); }

Grid<char> readSymbols(const std::vector<SourceLine>& rows) {
    const int width = static_cast<int>(rows.front().text.size());
    // Beyond the edges reads as '#', so groundUnder can look at neighbours without a check.
    Grid<char> symbols(width, static_cast<int>(rows.size()), ' ', '#');
    for (int y = 0; y < symbols.height(); ++y) {
        const auto& [place, text] = rows[y];
        if (std::ssize(text) != width) {
            throw Error(place, "this row has " + std::to_string(text.size()) + " characters, but the first has " +
                                   std::to_string(width));
        }
        if (width > kMaxCellsAcross || (y + 1) * kCellsPerRow > kMaxCellsAcross) {
            throw Error(place, "a maze is at most 64 characters wide and 32 rows high");
        }
        for (int x = 0; x < width; ++x) symbols.set({x, y}, text[x]);
    }
    return symbols;
}

Ground groundUnder(const Grid<char>& symbols, Cell at) {
    const char symbol = symbols[at];
    if (symbol == '#' || needsNiche(findKind(symbol))) return Ground::Wall;
    if (symbol == '=') return Ground::Furniture;
    // An object or waypoint hides the ground it stands on, so its neighbours decide: "~M~" stands
    // on slow floor, and so does an M with '~' both above and below. A space is plain floor
    // whatever surrounds it.
    const auto liesInSlowFloor = [&](Cell step) { return symbols[at + step] == '~' && symbols[at - step] == '~'; };
    const bool isSlow = symbol == '~' || (symbol != ' ' && (liesInSlowFloor(kLeft) || liesInSlowFloor(kUp)));
    return isSlow ? Ground::SlowFloor : Ground::Floor;
}

/// Hollows out whichever of the character's two cells lies next to the floor.
void cutNiche(Maze& maze, const ObjectKind& kind, Cell upper) {
    // The first side with floor wins, in the order down, up, left, right. A character in row 3
    // covers cells 6 and 7: facing down it opens cell 7 onto 8, and otherwise it opens cell 6.
    for (const Cell facing : kSides) {
        const Cell cell = facing == kDown ? upper + kDown : upper;
        if (!maze.isFloor(cell + facing)) continue;
        maze.ground.set(cell, Ground::Niche);
        maze.objects.push_back({&kind, cell, facing});
        return;
    }
    maze.refuse(upper, "the " + std::string(kind.name) + " opens onto no floor");
}

void place(Maze& maze, char symbol, Cell cell) {
    const ObjectKind* kind = findKind(symbol);
    if (needsNiche(kind)) {
        cutNiche(maze, *kind, cell);
    } else if (kind) {
        // Of its two cells, an object takes the upper one.
        maze.objects.push_back({kind, cell, {}});
    } else if (isWaypointName(symbol)) {
        if (!maze.waypoints.emplace(symbol, cell).second) maze.refuse(cell, "this waypoint's letter is taken");
    } else if (std::string_view("#=~ ").find(symbol) == std::string_view::npos) {
        maze.refuse(cell, std::string("'") + symbol + "' is not in the legend");
    }
}

void readGrid(Maze& maze, const std::vector<SourceLine>& rows) {
    if (rows.empty()) throw Error({maze.file}, "has no grid");
    // Filled first, because refuse needs these lines to report where a fault is.
    for (const SourceLine& row : rows) maze.rowLines.push_back(row.place.line);
    const Grid<char> symbols = readSymbols(rows);
    maze.ground = {symbols.width(), symbols.height() * kCellsPerRow, Ground::Floor, Ground::Wall};
    for (const Cell cell : maze.ground.cells()) {
        maze.ground.set(cell, groundUnder(symbols, {cell.x, cell.y / kCellsPerRow}));
    }
    // Needs the ground of the whole maze, as a niche looks for floor beside it.
    for (const Cell at : symbols.cells()) place(maze, symbols[at], {at.x, at.y * kCellsPerRow});
}

void readRoute(Maze& maze, const Setting& route) {
    if (route.words.size() < 2) throw Error(route.place, "a route needs two waypoints or more, as in 'route: a b c a'");
    // Zero until the first waypoint is read, so "a b c a" gives three legs: a to b, b to c and c
    // to a.
    char previous = 0;
    for (const std::string& word : route.words) {
        if (word.size() != 1 || !maze.waypoints.contains(word[0])) {
            throw Error(route.place, "the grid has no waypoint '" + word + "'");
        }
        if (word[0] == previous) throw Error(route.place, "a waypoint cannot lead to itself");
        if (previous) maze.legs.push_back({previous, word[0], route.place});
        previous = word[0];
    }
}

}  // namespace

std::vector<MazeObject> Maze::all(Role role) const {
    std::vector<MazeObject> found;
    std::ranges::copy_if(objects, std::back_inserter(found), [&](auto& object) { return object.kind->role == role; });
    return found;
}

void Maze::refuse(Cell cell, const std::string& reason) const {
    // Cells 6 and 7 both lead back to row 3 of the text, and columns count from 1.
    throw Error({file, rowLines.at(cell.y / kCellsPerRow)}, "column " + std::to_string(cell.x + 1) + ": " + reason);
}

Maze parseMaze(const std::string& text, const fs::path& file) {
    std::vector<SourceLine> rows;
    std::vector<Setting> settings;
    for (const SourceLine& line : meaningfulLines(text, file)) {
        if (line.text.find(':') == std::string::npos) {
            rows.push_back(line);
        } else {
            settings.emplace_back(line);
        }
    }
    Maze maze;
    maze.file = file;
    readGrid(maze, rows);
    for (const Setting& setting : settings) {
        // Changes to the look keep their order in the source, and LevelBuilder applies them in
        // that order.
        setting.key == "route" ? readRoute(maze, setting) : maze.look.push_back(setting);
    }
    return maze;
}

}  // namespace mippo::bake
