/*
 * Encodes variations of the sample maze and reads the bytes back as words: a header, one record
 * per cell, then the routes. Baked indexes the records by cell and keeps the small cheese in file
 * order, which the second test depends on.
 */
#include "bake/maze/GridFile.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <span>

#include "bake/maze/Sample.h"

namespace mippo::bake {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr std::size_t kHeaderWords = 6, kRecordWords = 7, kRouteHeaderWords = 64;

/// A grid file, as the 32-bit words that it consists of.
struct Baked {
    std::vector<int> words;
    std::map<Cell, std::pair<int, int>> walkTypeAndCode;
    std::vector<Cell> smallCheese;

    explicit Baked(const std::string& source) {
        const std::string bytes = encodeGridFile(parseMaze(source, "sample.maze"));
        words.resize(bytes.size() / sizeof(int));
        // Copying the bytes avoids reading them through a pointer that may not be aligned for int.
        std::memcpy(words.data(), bytes.data(), words.size() * sizeof(int));
        for (int i = 0; i < words[5]; ++i) {
            const int* record = &words.at(kHeaderWords + i * kRecordWords);
            walkTypeAndCode[{record[0], record[1]}] = {record[2], record[6]};
            if (record[6] == 101) smallCheese.push_back({record[0], record[1]});
        }
    }

    std::pair<int, int> at(int column, int row) const { return walkTypeAndCode.at({column, row}); }
};

TEST(GridFile, HoldsEveryCellOnceAndThenTheRoutes) {
    const Baked file(sampleWith());
    EXPECT_THAT(std::span(file.words).subspan(2, 4), ElementsAre(34, 18, 32, 34 * 18));
    // The map would merge two records of one cell, so 612 entries from 612 records mean that no
    // cell occurs twice.
    EXPECT_EQ(file.walkTypeAndCode.size(), 34 * 18);
    EXPECT_THAT(file.at(4, 6), Pair(0, 200));
    EXPECT_THAT(file.at(2, 5), Pair(1, 0)) << "furniture is wall";
    EXPECT_THAT(file.at(8, 12), Pair(3, 101)) << "cheese between slow floor lies on it";
    EXPECT_THAT(file.at(5, 3), Pair(0, 103)) << "the exit's niche is the cell next to the floor";
    EXPECT_THAT(file.at(5, 2), Pair(1, 0));

    const auto routes = std::span(file.words).subspan(kHeaderWords + 34 * 18 * kRecordWords);
    EXPECT_EQ(routes[0], 1);
    EXPECT_THAT(routes.subspan(1 + kRouteHeaderWords), ElementsAre(1, 18, 8, 1, 23, 8, 0, 0, 0, 0, 0));
}

TEST(GridFile, WithoutACardTheGamePlacesExactlyTheCheeseThatWasDrawn) {
    // This removes the sample's own cheese, so that drawn lists whatever cheese the source has.
    std::vector<Edit> edits{{6, 5, "     "}, {7, 9, "~"}};
    std::vector<Cell> drawn;
    for (int column = 4; column <= 24; column += 2) {
        edits.push_back({8, column, "."});
        drawn.push_back({column - 1, 14});
        std::vector<Cell> cheese = Baked(sampleWith(edits)).smallCheese;
        // Whole-number division rounds down: one drawn cheese needs two in the file, as (70 * 2 +
        // 10) / 100 is 1, and eleven need sixteen. The drawn ones must come first to survive the
        // cut.
        cheese.resize((70 * cheese.size() + 10) / 100);
        EXPECT_EQ(cheese, drawn);
    }
    const std::vector<Cell> all = Baked(sampleWith(edits)).smallCheese;
    EXPECT_EQ(all.at(drawn.size()), (Cell{4, 14})) << "a card's cheese fills the gaps of the trail";
}

}  // namespace
}  // namespace mippo::bake
