/*
 * Builds the game's mazes and checks them as a set: the world and level numbers are complete, and
 * no object kind or room image goes unused.
 */
#include <gmock/gmock.h>

#include <set>

#include "bake/maze/Sample.h"

namespace mippo::bake {
namespace {

TEST(GameMazes, AreTenForEachOfTwelveWorlds) {
    std::vector<std::pair<int, int>> found, wanted;
    for (const Level& level : gameLevels()) found.emplace_back(level.world, level.number);
    for (int world = 1; world <= 12; ++world) {
        for (int number = 1; number <= 10; ++number) wanted.emplace_back(world, number);
    }
    // Both sides are lists of pairs, so a level that occurs twice fails just as a missing one
    // does.
    EXPECT_THAT(found, testing::UnorderedElementsAreArray(wanted));
}

TEST(GameMazes, UseEveryKindOfObject) {
    std::set<int> used;
    for (const Level& level : gameLevels()) {
        for (const MazeObject& object : level.maze.objects) used.insert(object.kind->code);
    }
    for (const ObjectKind& kind : kLegend) EXPECT_TRUE(used.contains(kind.code)) << kind.name << " " << kind.code;
}

TEST(GameMazes, ShowEveryRoomImage) {
    // Images are compared by address. That works because gameLevels builds with the same gameRooms
    // builder whose images are listed below.
    std::set<const RoomImage*> shown;
    for (const Level& level : gameLevels()) {
        for (const Stamps& layer : level.room.layers) {
            for (const Stamp& stamp : layer) shown.insert(stamp.image);
        }
    }
    for (const RoomImage& image : gameRooms().images().all()) EXPECT_TRUE(shown.contains(&image)) << image.name;
}

}  // namespace
}  // namespace mippo::bake
