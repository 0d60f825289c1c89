/*
 * Checks the world map and throws at the first broken rule. `Layer` reads a grid of tile numbers;
 * `Checker` finds each anchor tile, reads the 3 by 3 node to its right and below, and files it by
 * number as a maze or a bonus. Rules about single nodes are checked while they are added, those
 * about missing numbers, lessons and runs only afterwards, when all nodes are known.
 */
#include "bake/map/MapRules.h"

#include <algorithm>
#include <array>
#include <map>
#include <sstream>
#include <vector>

namespace mippo::bake {
namespace {

constexpr int kLastNode = 119;
constexpr int kLastBonusNode = 112;
constexpr int kFirstLesson = 7;
constexpr int kLastLesson = 9;
constexpr int kLongestRun = 3;
constexpr int kNodeSide = 3;

constexpr int kAnchorTile = 143;
constexpr int kZeroTile = 147;
constexpr int kFirstBuildingTile = 18;
constexpr int kLastBuildingTile = 26;
constexpr int kEmptyStarTiles[] = {137, 139, 141};

/// Numbered by their unlit tiles.
enum class Kind { None = 0, Maze = 145, Runner = 146, Chest = 168, RunnerOrMatchThree = 171, MatchThree = 172 };
// Leaves out `None`, so a node with an empty centre is refused. Any tile can be cast to `Kind`;
// this list tells which are real.
constexpr Kind kKinds[] = {Kind::Maze, Kind::Runner, Kind::Chest, Kind::RunnerOrMatchThree, Kind::MatchThree};

struct Node {
    int column, row, number;
    Kind kind;
};

class Layer {
public:
    Layer(pugi::xml_node map, const std::string& name, const Place& place)
        : columns(map.attribute("width").as_int()), rows(map.attribute("height").as_int()) {
        std::string csv = map.find_child_by_attribute("layer", "name", name.c_str()).child_value("data");
        std::ranges::replace(csv, ',', ' ');
        std::istringstream numbers(csv);
        // Reading stops at the first thing that is not an int, so such data comes up short in the
        // count below, as does a layer that is missing.
        for (int tile = 0; numbers >> tile;) tiles_.push_back(tile);
        if (std::ssize(tiles_) != columns * rows) {
            throw Error(place, "the layer \"" + name + "\" must cover the map, in CSV and without flipped tiles");
        }
    }

    /// 0 beyond the right and bottom edges.
    int at(int column, int row) const { return column < columns && row < rows ? tiles_[row * columns + column] : 0; }

    const int columns, rows;

private:
    std::vector<int> tiles_;
};

class Checker {
public:
    Checker(pugi::xml_node map, const fs::path& file)
        : place_{file},
          type_(map, "Type", place_),
          tens_(map, "Digit xx", place_),
          units_(map, "Digit x", place_),
          buildings_(map, "Buildings", place_) {}

    void run() {
        for (int row = 0; row < type_.rows; ++row) {
            for (int column = 0; column < type_.columns; ++column) {
                if (type_.at(column, row) == kAnchorTile) addNode(column, row);
            }
        }
        // Every number needs a maze; a bonus node is optional and shares the number of its maze.
        for (int number = 1; number <= kLastNode; ++number) {
            require(mazes_.contains(number), number, "is missing");
        }
        checkLessons();
        checkRuns();
    }

private:
    void require(bool holds, int number, const std::string& otherwise) const {
        if (!holds) throw Error(place_, "node " + std::to_string(number) + " " + otherwise);
    }

    void require(bool holds, const Node& node, const std::string& otherwise) const {
        const auto cell = "at (" + std::to_string(node.column) + ", " + std::to_string(node.row) + ") ";
        require(holds, node.number, cell + otherwise);
    }

    Kind bonusAt(int number) const { return bonuses_.contains(number) ? bonuses_.at(number) : Kind::None; }

    void addNode(int column, int row) {
        const int units = units_.at(column, row) - kZeroTile;
        // The tens tile goes beyond 9: tiles 158 and 156 give 10 * 11 + 9 = 119. An absent tile
        // counts as -147 and fails the range check.
        const int number = 10 * (tens_.at(column, row) - kZeroTile) + units;
        const Node node{column, row, number, static_cast<Kind>(type_.at(column + 1, row + 1))};
        require(units >= 0 && units <= 9 && number >= 1 && number <= kLastNode, node, "has no valid number");
        checkTiles(node);
        // Has to come before the node joins `nodes_`, or it would overlap itself.
        checkRoom(node);
        auto& known = node.kind == Kind::Maze ? mazes_ : bonuses_;
        // Mazes and bonuses are counted apart, but two bonuses of different kinds under one number
        // still clash.
        require(known.emplace(number, node.kind).second, node, "occurs twice");
        nodes_.push_back(node);
    }

    void checkTiles(const Node& node) const {
        require(std::ranges::count(kKinds, node.kind) > 0, node, "has no door or emblem");
        const int building = buildings_.at(node.column, node.row + 2);
        require(building >= kFirstBuildingTile && building <= kLastBuildingTile, node, "has no unlit building");
        int column = node.column;
        // The stars fill the node's bottom row from left to right, in the order of the list.
        for (const int star : kEmptyStarTiles) require(type_.at(column++, node.row + 2) == star, node, "lacks a star");
    }

    void checkRoom(const Node& node) const {
        require(node.column > 0 && node.row > 0, node, "lies in the first row or column");
        for (const Node& other : nodes_) {
            // The larger of the two offsets decides: anchors at (4, 4) and (6, 5) are 2 apart and
            // overlap, while (4, 4) and (5, 7) are 3 apart and just fit.
            const int distance = std::max(std::abs(other.column - node.column), std::abs(other.row - node.row));
            require(distance >= kNodeSide, node, "overlaps node " + std::to_string(other.number));
        }
    }

    void checkLessons() const {
        for (int number = 1; number < kFirstLesson; ++number) {
            const bool mayRun = bonusAt(number) == Kind::Runner || bonusAt(number) == Kind::RunnerOrMatchThree;
            require(!mayRun, number, "has a runner before the runner's lessons");
        }
        for (int number = kFirstLesson; number <= kLastLesson; ++number) {
            // `RunnerOrMatchThree` will not do here, though before the lessons it is refused as a
            // possible runner.
            require(bonusAt(number) == Kind::Runner, number, "needs a runner, for its lesson");
        }
        const auto hasMatchThree = [this](int number) { return bonusAt(number) == Kind::MatchThree; };
        require(std::ranges::any_of(std::array{2, 3, 4, 5}, hasMatchThree), 2, "or 3, 4 or 5 needs match-three");
    }

    void checkRuns() const {
        int length = 0;
        for (const auto& [number, kind] : bonuses_) {
            // The map is sorted, so a run grows while the number before is present: 3, 4, 5 count
            // 1, 2, 3. As the lessons at 7 to 9 already make a full run, neither 6 nor 10 can have
            // a bonus.
            length = bonuses_.contains(number - 1) ? length + 1 : 1;
            require(length > 1 || kind != Kind::Chest, number, "begins a run of buildings with a chest");
            require(length <= kLongestRun, number, "makes a run of buildings too long");
            require(number <= kLastBonusNode, number, "is too late for a building");
        }
    }

    // Declared before the layers because their constructors use it, and members are initialised in
    // this order.
    Place place_;
    Layer type_, tens_, units_, buildings_;
    std::vector<Node> nodes_;
    std::map<int, Kind> mazes_, bonuses_;
};

}  // namespace

void checkWorldMap(pugi::xml_node map, const fs::path& file) { Checker(map, file).run(); }

}  // namespace mippo::bake
