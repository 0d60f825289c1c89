/*
 * Builds the pieces of a long table that can be walked on, and a large box for any name that is
 * not in the table of kinds. The constructor looks up the name, and createObstacle() falls back on
 * buildLargeBox() when no row can be built.
 */
#include "runner/obstacles/RunnerObstacleWalkable.h"

namespace mippo {
namespace {

enum Kind { kStart = 20, kMid, kEnd };

/// Both houses have the same table.
constexpr ObstacleKind piece(Kind kind, std::string_view name, std::string_view indoors, std::string_view outdoors) {
    // The first and third themes share the indoor picture, and the second gets the outdoor one.
    return {.kind = kind,
            .name = name,
            .type = ObstacleType::Table,
            .y = 60,
            .frameByTheme = {indoors, outdoors, indoors},
            .walkable = true};
}

constexpr ObstacleKind kKinds[] = {
    piece(kStart, "RunnerObstacleWalkableTableStart", "env_zorv_table_begin.png", "env_garden_table_begin.png"),
    piece(kMid, "RunnerObstacleWalkableTableMid", "env_zorv_table_mid.png", "env_garden_table_mid.png"),
    piece(kEnd, "RunnerObstacleWalkableTableEnd", "env_zorv_table_end.png", "env_garden_table_end.png"),
};

// The lists name only the start piece; middle and end are reached by their names.
const ObstacleFamily kFamily{ObstacleClass::None, kKinds, {{{kStart}, {kStart}, {kStart}}}};

constexpr int kHighestLaneOfFullBox = 5;

}  // namespace

RunnerObstacleWalkable::RunnerObstacleWalkable(std::string typeName, int laneNumber)
    : RunnerObstacle(std::move(typeName), laneNumber) {
    createObstacle(kindFromName(kFamily));
}

void RunnerObstacleWalkable::createObstacle(int kindNumber) {
    if (!build(kFamily, kindNumber)) return buildLargeBox();
    name = row().name;
}

void RunnerObstacleWalkable::buildLargeBox() {
    type = ObstacleType::LargeBox;
    walkable = true;
    // Lanes up to 4 get the small picture, and lane 5 and above the full one.
    addMainPicture({lane < kHighestLaneOfFullBox ? "Box_Large_small.png" : "Box_Large.png"}, true);
    setY(350);
    _adjustPositionByFloor();
}

bool RunnerObstacleWalkable::continuesTable() const { return kind == kMid || kind == kEnd; }

}  // namespace mippo
