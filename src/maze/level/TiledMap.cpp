/*
 * Turns the bytes of a grid file into cells, lists of objects and a patrol graph. load() goes
 * through the file strictly in order with a Reader: header, cells, route groups, texts. Any broken
 * rule throws BadGridFile, which load() catches and reports, so callers see only a bool. Load into
 * a fresh map, since the lists are added to and a cell that already exists is refused.
 * fitPicture() may later change tileSize, and moves the waypoints with it.
 */
#include "maze/level/TiledMap.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "engine/platform/Log.h"

namespace mippo {
namespace {

constexpr std::size_t kFileHeaderBytes = 8;
// Column, row, walk type and object code take 4 bytes each, which with the 12 unused ones makes
// 28. readCells() must consume exactly this much for each record.
constexpr std::size_t kCellRecordBytes = 28;
constexpr std::size_t kUnusedCellBytes = 12;
constexpr std::size_t kGroupHeaderBytes = 256;
constexpr int kTextCount = 5;
constexpr int kLargestTile = 1024;

// The order in which prepareAstarNode() lists neighbours: left column, right column, then below
// and above.
constexpr GridCell kNeighbourOrder[] = {{-1, 0}, {-1, -1}, {-1, 1}, {1, 0}, {1, -1}, {1, 1}, {0, -1}, {0, 1}};

struct BadGridFile : std::runtime_error {
    using runtime_error::runtime_error;
};

void require(bool holds, const char* otherwise) {
    if (!holds) throw BadGridFile(otherwise);
}

void link(Waypoint& from, Waypoint& to) {
    // The files may name a link from both of its ends; the second mention adds nothing.
    if (std::ranges::count(from.links, &to) == 0) from.links.push_back(&to);
}

}  // namespace

class TiledMap::Reader {
public:
    explicit Reader(ByteView file) : rest_(file) {}

    std::size_t bytesLeft() const { return rest_.size(); }

    ByteView take(std::size_t length) {
        // Every read passes through here, so none can run past the end. It also stops loops with
        // an absurd count, as each round has to take bytes.
        require(length <= rest_.size(), "it ends too early");
        const ByteView taken = rest_.first(length);
        rest_ = rest_.subspan(length);
        return taken;
    }

    int number() { return convertCharInt(take(4)); }

    int count() {
        const int value = number();
        // A negative length would turn into a huge one when passed to take().
        require(value >= 0, "it holds a negative count");
        return value;
    }

private:
    ByteView rest_;
};

int TiledMap::convertCharInt(ByteView fourBytes) {
    // The lowest byte comes first: 2C 01 00 00 gives 300, and four bytes of FF give -1.
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | fourBytes[i];
    return static_cast<int>(value);
}

bool TiledMap::createExampleMap(const std::string& stem) {
    const std::string name = "classic/" + stem + ".mzproj";
    const auto file = files::read(name);
    if (!file) reportBadResource(name, "it cannot be read");
    return file && load(*file, name);
}

bool TiledMap::load(ByteView file, std::string_view name) {
    name_ = name;
    try {
        Reader reader(file);
        reader.take(kFileHeaderBytes);
        readCells(reader);
        prepareAstarNode();
        for (int groups = reader.count(); groups > 0; --groups) readRouteGroup(reader);
        readTexts(reader);
        // Both are looked for only after the whole file is read, as their cells may come anywhere
        // in it.
        require(mouseStart && exitNode, "it lacks Mippo's start or the exit");
        return true;
    } catch (const BadGridFile& fault) {
        reportBadResource(name, fault.what());
        return false;
    }
}

void TiledMap::readCells(Reader& reader) {
    columns = reader.count();
    rows = reader.count();
    tileSize = reader.number();
    const int records = reader.count();
    require(tileSize > 0 && tileSize <= kLargestTile, "its cells have no sensible size");
    // The product is taken in 64 bits, so a large grid cannot overflow into a matching number. As
    // records is above 0, neither columns nor rows can be 0 afterwards.
    require(records > 0 && std::int64_t{columns} * rows == records, "it does not have one record for each cell");
    // Checked before the grid is allocated, so a short file cannot claim a vast one.
    require(reader.bytesLeft() >= records * kCellRecordBytes, "it ends too early");

    nodes.resize(columns);
    for (auto& column : nodes) column.resize(rows);
    for (int i = 0; i < records; ++i) {
        const GridCell cell = readCell(reader);
        auto& node = nodes[cell.x][cell.y];
        // With as many records as cells and none described twice, every cell gets its node, which
        // lets isWall() and prepareAstarNode() use nodes without a null test.
        require(!node, "it describes a cell twice");
        node = std::make_unique<AstarNode>();
        node->x = cell.x;
        node->y = cell.y;
        node->walkType = WalkType{reader.number()};
        reader.take(kUnusedCellBytes);
        node->objectCode = ObjectCode{reader.number()};
        listObject(*node);
    }
}

GridCell TiledMap::readCell(Reader& reader) const {
    const int column = reader.number();
    const int rowFromTop = reader.number();
    require(contains({column, rowFromTop}), "it names a cell outside the grid");
    // The file counts rows from the top and the map from the bottom: in a grid of 10 rows, row 0
    // of the file becomes row 9.
    return {column, rows - 1 - rowFromTop};
}

void TiledMap::listObject(AstarNode& node) {
    const ObjectCode code = node.objectCode;
    // The lists hold plain pointers to nodes that the grid owns. Each node is its own allocation,
    // so they stay valid while the map lives.
    if (isTube(code)) return tubes.push_back(&node);
    if (isBonus(code)) return bonuses.push_back(&node);
    if (isHideout(code)) return hideouts.push_back(&node);
    if (isAlwaysDeadly(code) || isSpikes(code) || isLauncher(code)) return traps.push_back(&node);
    switch (code) {
        case ObjectCode::SmallCheese: cheeses.push_back(&node); break;
        case ObjectCode::BigCheese: bigCheeses.push_back(&node); break;
        case ObjectCode::Oil: oils.push_back(&node); break;
        case ObjectCode::CatFriendStart: catFriendStarts.push_back(&node); break;
        case ObjectCode::RobotStart: robotStarts.push_back(&node); break;
        case ObjectCode::GhostStart: ghostStarts.push_back(&node); break;
        case ObjectCode::Exit: exitNode = &node; break;
        case ObjectCode::BigCatStart: bigCatStart = &node; break;
        case ObjectCode::MouseStart: mouseStart = &node; break;
        default: break;
    }
}

void TiledMap::prepareAstarNode() {
    for (const auto& column : nodes) {
        for (const auto& node : column) {
            for (const GridCell step : kNeighbourOrder) {
                // Needs the complete grid, and so runs after readCells(). Cells at the border just
                // get fewer neighbours.
                if (AstarNode* neighbour = nodeAt(node->cell() + step)) node->neighbours.push_back(neighbour);
            }
        }
    }
}

void TiledMap::readRouteGroup(Reader& reader) {
    reader.take(kGroupHeaderBytes);
    for (int entries = reader.count(); entries > 0; --entries) {
        Waypoint& entry = waypointAt(readCell(reader));
        for (int links = reader.count(); links > 0; --links) {
            Waypoint& linked = waypointAt(readCell(reader));
            // Linking both ways here means a file need give only one direction.
            link(entry, linked);
            link(linked, entry);
        }
    }
}

Waypoint& TiledMap::waypointAt(GridCell cell) {
    const Vec2 position = centreOf(cell);
    // Comparing floats for equality works because each position comes from centreOf() with the
    // same tileSize. A corner named by several entries or groups thus becomes one waypoint.
    const auto known = std::ranges::find(waypoints, position, &Waypoint::position);
    if (known != waypoints.end()) return **known;

    const Waypoint made{.id = static_cast<int>(waypoints.size()), .x = position.x, .y = position.y};
    // Waypoints are allocated singly, so the reference that readRouteGroup() holds to an entry
    // survives the growth of these vectors.
    waypoints.push_back(ownedWaypoints_.emplace_back(std::make_unique<Waypoint>(made)).get());
    return *waypoints.back();
}

void TiledMap::readTexts(Reader& reader) {
    for (int i = 0; i < kTextCount; ++i) {
        const ByteView text = reader.take(reader.count());
        // Empty texts are dropped, so a text's index need not be its place in the file.
        if (!text.empty()) extraTexts.emplace_back(asText(text));
    }
}

bool TiledMap::fitPicture(Size picture, std::string_view pictureName) {
    const auto covers = [&](int side) {
        return static_cast<float>(std::int64_t{side} * columns) == picture.width &&
               static_cast<float>(std::int64_t{side} * rows) == picture.height;
    };
    if (covers(tileSize)) return true;
    // With 20 by 15 cells of 32 points and a picture of 800 by 600, the width suggests 800 / 20 =
    // 40, and 15 * 40 = 600 confirms it.
    const int side = static_cast<int>(picture.width) / columns;
    if (!covers(side)) {
        reportBadResource(
            name_, format("its %d by %d cells of %d points do not cover %s, which is %g by %g", columns, rows, tileSize,
                          std::string(pictureName).c_str(), picture.width, picture.height));
        return false;
    }
    reportBadResource(name_, format("its cells of %d points do not cover %s, and are taken to be %d points as it says",
                                    tileSize, std::string(pictureName).c_str(), side));
    // Waypoints lie on the centres of cells.
    for (Waypoint* waypoint : waypoints) {
        // Dividing first gives back the column number: 96 / 32 * 40 = 120 is the centre of column
        // 3 at the new size. Nodes hold only cell numbers and need no change.
        waypoint->x = waypoint->x / static_cast<float>(tileSize) * static_cast<float>(side);
        waypoint->y = waypoint->y / static_cast<float>(tileSize) * static_cast<float>(side);
    }
    tileSize = side;
    return true;
}

Vec2 TiledMap::clampToGrid(Vec2 point) const {
    const Vec2 last = centreOf({columns - 1, rows - 1});
    return {std::clamp(point.x, 0.0f, last.x), std::clamp(point.y, 0.0f, last.y)};
}

Vec2 TiledMap::nearestFloor(Vec2 point) const {
    if (!isWallAt(point)) return point;
    Vec2 nearest = point;
    float least = std::numeric_limits<float>::max();
    for (const auto& column : nodes) {
        for (const auto& node : column) {
            const Vec2 low = centreOf(node->cell());
            // One point short of the next cell, so that cellAt() still finds this cell for the
            // result. With cells of 40, column 2 reaches from 80 to 119.
            const Vec2 high = low + Vec2{tileSize - 1, tileSize - 1};
            const Vec2 inside{std::clamp(point.x, low.x, high.x), std::clamp(point.y, low.y, high.y)};
            // Of equally near cells the first by column, then row, wins. If the whole grid is
            // wall, the point comes back unchanged.
            if (node->isWall() || point.distanceTo(inside) >= least) continue;
            nearest = inside;
            least = point.distanceTo(inside);
        }
    }
    return nearest;
}

}  // namespace mippo
