/*
 * Builds the sample maze with small edits and checks whether it is accepted or which complaint it
 * earns. The helper turns the outcome into text, so sound and faulty levels are compared in the
 * same way.
 */
#include <gmock/gmock.h>

#include "bake/maze/Sample.h"

namespace mippo::bake {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Gives "accepted" or the message of the Error. The try spans the whole function, and an exception
// of another type passes through and fails the test.
std::string refusalOf(const std::vector<Edit>& edits, const fs::path& file = "01-01.maze") try {
    gameRooms().build(sampleWith(edits), file);
    return "accepted";
} catch (const Error& error) {
    return error.what();
}

TEST(MazeRules, SoundLevelsAreAccepted) {
    EXPECT_EQ(refusalOf({}), "accepted");
    EXPECT_EQ(refusalOf({{7, 15, "*"}, {8, 15, "*"}}), "accepted") << "spikes sink, so they close no way";
    EXPECT_EQ(refusalOf({{11, 1, "floors: FloorB/Floor01  ; a comment"}}), "accepted");
}

TEST(MazeRules, EachFaultIsRefusedWithItsLine) {
    const struct {
        std::vector<Edit> edits;
        int line;
        std::string reason;
    } cases[] = {
        {{{4, 8, "?"}}, 4, "column 8: '?' is not in the legend"},
        {{{4, 35, "#"}}, 4, "this row has 35 characters"},
        {{{1, 35, std::string(31, '#')}}, 1, "at most 64"},
        {{{9, 6, "   "}}, 9, "border"},
        {{{7, 15, "##"}}, 8, "too narrow"},
        {{{5, 13, "#"}}, 4, "too narrow"},
        {{{7, 13, "#"}, {8, 13, "#"}}, 6, "too narrow"},
        {{{4, 5, " "}}, 1, "no Mippo"},
        {{{2, 6, "#"}}, 1, "no exit"},
        {{{5, 31, " "}}, 1, "no big cheese"},
        {{{8, 4, "M"}}, 4, "Mippo is in the grid more than once"},
        {{{2, 31, "#"}}, 2, "has no other end"},
        {{{2, 13, "#"}, {2, 31, "#"}}, 5, "cannot reach the big cheese"},
        {{{2, 6, "#"}, {2, 13, "#"}, {2, 31, "E"}, {5, 31, " "}, {5, 8, "@"}}, 2, "cannot reach the exit"},
        {{{7, 15, "X"}, {8, 15, "O"}, {8, 22, "."}}, 8, "cannot reach the small cheese"},
        {{{2, 6, "#"}, {1, 6, "E"}}, 1, "opens onto no floor"},
        {{{2, 6, "#"}, {7, 15, " "}, {6, 15, "E"}}, 6, "needs a niche"},
        {{{2, 6, "#"}, {5, 15, "E"}}, 5, "so thin"},
        {{{3, 13, "%"}}, 3, "blocks the way out of the green tube"},
        {{{3, 16, " "}, {4, 16, " "}, {5, 16, " "}, {6, 16, " "}, {4, 14, "H"}}, 4, "beside a thin wall"},
        {{{6, 20, "a"}}, 6, "letter is taken"},
        {{{6, 20, "c"}}, 6, "on no route"},
        {{{5, 24, "  b"}}, 5, "touches a wall"},
        {{{10, 10, "q"}}, 10, "no waypoint 'q'"},
        {{{5, 10, "c"}, {10, 11, " c"}}, 10, "from b to c is not clear"},
        {{{6, 23, " "}, {4, 12, "Z"}}, 4, "Zorv starts with a clear line to Mippo"},
        {{{7, 31, "R"}}, 7, "needs a waypoint in sight"},
        {{{8, 3, "="}}, 8, "no furniture of this theme fits"},
        {{{11, 1, "furniture: Piano"}}, 11, "'Piano' does not name one room image"},
        {{{11, 1, "floors: Floor01"}}, 11, "does not name one room image"},
        {{{11, 1, "ceiling: high"}}, 11, "no setting 'ceiling'"},
    };
    for (const auto& [edits, line, reason] : cases) {
        EXPECT_THAT(refusalOf(edits), AllOf(StartsWith("01-01.maze:" + std::to_string(line) + ":"), HasSubstr(reason)));
    }
    // The worlds end at 12, so this file name is refused although the maze is sound.
    EXPECT_THAT(refusalOf({}, "13-01.maze"), HasSubstr("must be named"));
}

}  // namespace
}  // namespace mippo::bake
