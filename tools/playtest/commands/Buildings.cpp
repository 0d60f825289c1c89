/*
 * Gathers level ids by publishing a real world map's buildings again and again in a child process.
 * The parent makes a temporary folder, the child writes the ids to a file in it, and the parent
 * reads them once the child has ended well. The file is needed because `runQuietly` hands back a
 * verdict and not the job's text.
 */
#include "playtest/commands/Buildings.h"

#include <fstream>
#include <iterator>
#include <set>

#include "playtest/commands/Jobs.h"
#include "playtest/driver/Driver.h"
#include "screens/levels/WorldMap.h"
#include "services/Utils.h"

namespace mippo::playtest {
namespace {

/// Enough for every lot to have fallen both ways.
constexpr int kVisits = 64;

std::set<LevelId> askMap(LevelMode mode) {
    // The set drops the repeats that many visits bring.
    std::set<LevelId> levels;
    const auto map = make<WorldMap>();
    for (int visit = 0; visit < kVisits; ++visit) {
        map->publishBuildings();
        for (int node = 1; node <= WorldMap::kLastNode; ++node) {
            if (utils().mapNodeKind[node] == mode) levels.insert(Utils::levelAt(node, mode));
        }
    }
    return levels;
}

}  // namespace

std::vector<LevelId> buildingLevels(LevelMode mode) {
    const TempFolder folder;
    const std::string list = folder.path("levels");
    const auto writeList = [&](const Options& options) {
        const Driver driver(options);
        // The stream closes as the lambda returns, so the list is complete before the child exits.
        std::ofstream out(list);
        std::ranges::copy(askMap(mode), std::ostream_iterator<LevelId>(out, " "));
        return std::string();
    };
    if (!runQuietly({}, {"the map's buildings", writeList})) throw Failure("cannot read the world map");

    std::ifstream in(list);
    return {std::istream_iterator<LevelId>(in), {}};
}

}  // namespace mippo::playtest
