#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Bytes.h"
#include "engine/core/Geometry.h"
#include "maze/level/Grid.h"
#include "maze/level/ObjectCode.h"

namespace mippo {

/// Any other number is floor that neither starts nor ends Mippo's slowness.
enum class WalkType { Floor = 0, Wall = 1, Slow = 3 };

/// One cell of the grid.
struct AstarNode {
    GridCell cell() const { return {x, y}; }
    bool isWall() const { return walkType == WalkType::Wall; }

    // The path search's notes.
    bool opened = false;
    bool closed = false;
    float g = 0;
    float f = 0;
    float h = 0;
    AstarNode* parent = nullptr;

    WalkType walkType = WalkType::Floor;
    ObjectCode objectCode = ObjectCode::None;
    int x = 0;
    int y = 0;
    /// Walls included. Their order decides between equally cheap paths.
    std::vector<AstarNode*> neighbours;
};

/// A corner of the patrol graph.
struct Waypoint {
    Vec2 position() const { return {x, y}; }

    int id = 0;
    float x = 0;
    float y = 0;
    /// Each link runs both ways.
    std::vector<Waypoint*> links;
    /// From the actor that last looked for its nearest waypoint.
    float distance = 0;
};

/// A level as the rules see it: its cells, what stands on them, and the chasers' patrol graph.
class TiledMap {
public:
    using Cells = std::vector<AstarNode*>;

    /// Reads "classic/STEM.mzproj". A missing, short or inconsistent file is reported by name and gives false.
    [[nodiscard]] bool createExampleMap(const std::string& stem);
    /// The same for a file's bytes.
    [[nodiscard]] bool load(ByteView file, std::string_view name);
    static int convertCharInt(ByteView fourBytes);
    /// The cells must cover the level's picture, which is drawn to their measure. When only their size disagrees, the
    /// picture tells it. A mismatch is reported, naming both files; false when the cells cannot cover the picture.
    [[nodiscard]] bool fitPicture(Size picture, std::string_view pictureName);

    bool contains(GridCell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < columns && cell.y < rows; }
    /// Null outside the grid.
    AstarNode* nodeAt(GridCell cell) const { return contains(cell) ? nodes[cell.x][cell.y].get() : nullptr; }
    /// All that lies outside the grid is wall.
    bool isWall(GridCell cell) const { return !contains(cell) || nodeAt(cell)->isWall(); }
    bool isWallAt(Vec2 point) const { return point.x < 0 || point.y < 0 || isWall(cellAt(point)); }
    /// A cell is drawn around its centre, but owns the points above and to the right of it.
    GridCell cellAt(Vec2 point) const {
        return {static_cast<int>(point.x) / tileSize, static_cast<int>(point.y) / tileSize};
    }
    Vec2 centreOf(GridCell cell) const { return {cell.x * tileSize, cell.y * tileSize}; }
    /// The nearest point that lies within the centres of the outermost cells.
    Vec2 clampToGrid(Vec2 point) const;
    /// The point itself when it lies in no wall, or else the nearest that does not.
    Vec2 nearestFloor(Vec2 point) const;

    int tileSize = 0;
    /// By column, then row.
    std::vector<std::vector<std::unique_ptr<AstarNode>>> nodes;
    int columns = 0;
    int rows = 0;
    // In file order.
    Cells cheeses, bigCheeses, tubes, bonuses, hideouts, traps, oils;
    Cells catFriendStarts, robotStarts, ghostStarts;
    // Of several, the file's last.
    AstarNode* exitNode = nullptr;
    AstarNode* bigCatStart = nullptr;
    AstarNode* mouseStart = nullptr;
    std::vector<Waypoint*> waypoints;
    std::vector<std::string> extraTexts;

private:
    class Reader;

    void readCells(Reader& reader);
    GridCell readCell(Reader& reader) const;
    void listObject(AstarNode& node);
    void prepareAstarNode();
    void readRouteGroup(Reader& reader);
    Waypoint& waypointAt(GridCell cell);
    void readTexts(Reader& reader);

    std::vector<std::unique_ptr<Waypoint>> ownedWaypoints_;
    std::string name_;
};

}  // namespace mippo
