/*
 * Checks which tiles a swap explodes, which special it leaves, and what it scores and sounds like.
 * Most rules are drawn as text pictures of the board before the swap and after its first wave; one
 * loop plays each of them on a new board and compares cell by cell. The remaining tests cover what
 * a picture cannot show: lines of random direction, the timing of a ray, and the rising score of
 * later waves.
 */
#include <sstream>

#include "BoardFixture.h"

namespace mippo {
namespace {

// In the pictures, digits are hues, and a sign after a digit marks a special: | an upright stripe,
// - a level stripe and * a bomb. A colour bomb has no hue and is written @. The last row is row 0
// of the board.
struct Rule {
    const char* name;
    // The first cell is the tile that is dragged and the second is where it goes. The direction
    // matters, since a stripe from a run of four forms where the tile arrived.
    Swap swap;
    /// Each row before the swap, then after `>` its first wave: `x` exploded, `.` stayed, or the special left there.
    /// Rows and columns that are not drawn must stay.
    std::vector<std::string> picture;
    /// Heard besides that of every wave.
    const char* sound = "sfx_match_candies.mp3";
};

// clang-format off
const Rule kRules[] = {
    {"three across", {{2, 1}, {2, 0}}, {
        ". . 1  >  . . .",
        "1 1 2  >  x x x"}},
    {"three up, made by the tile that was not dragged", {{0, 2}, {1, 2}}, {
        "2 1  >  x .",
        "1 .  >  x .",
        "1 .  >  x ."}},
    {"a square leaves no special", {{2, 1}, {1, 1}}, {
        "1 2 1  >  x x .",
        "1 1 .  >  x x ."}},
    {"a square at the foot of a run goes with it", {{0, 1}, {1, 1}}, {
        ". 1 .  >  . x .",
        "1 2 1  >  . x x",
        ". 1 1  >  . x x"}},
    {"four across leave an upright stripe where the tile arrived", {{2, 1}, {2, 0}}, {
        ". . 1 .  >  . . .  .",
        "1 1 2 1  >  x x 1| x"}},
    {"four up leave a level stripe", {{1, 1}, {0, 1}}, {
        "3 .  >  x  .",
        "3 .  >  x  .",
        "2 3  >  3- .",
        "3 .  >  x  ."}},
    {"five leave a colour bomb", {{2, 1}, {2, 0}}, {
        ". . 1 . .  >  . . . . .",
        "1 1 2 1 1  >  x x @ x x"}, "sfx_cbomb_form.mp3"},
    {"an L leaves a bomb at its corner", {{0, 0}, {1, 0}}, {
        ". 4 . .  >  . x  . .",
        ". 4 . .  >  . x  . .",
        "4 2 4 4  >  . 4* x x"}},
    {"a T with an arm of four leaves a bomb and no stripe", {{2, 3}, {2, 2}}, {
        ". . 4 .  >  . . .  .",
        "4 4 2 4  >  x x 4* x",
        ". . 4 .  >  . . x  .",
        ". . 4 .  >  . . x  ."}},
    {"a T with an arm of five leaves a colour bomb only", {{2, 3}, {2, 2}}, {
        ". . 4 . .  >  . . . . .",
        "4 4 2 4 4  >  x x @ x x",
        ". . 4 . .  >  . . x . .",
        ". . 4 . .  >  . . x . ."}},
    {"a run stops at a colour bomb", {{4, 1}, {4, 0}}, {
        ". . . . 1  >  . . . . .",
        "1 @ 1 1 2  >  . . x x x"}},
    {"a stripe clears its row, and sets off the stripe that it meets", {{2, 1}, {2, 0}}, {
        ".  . . . . .   >  . . . . . x . .",
        ".  . . . . .   >  . . . . . x . .",
        ".  . . . . .   >  . . . . . x . .",
        ".  . 1 . . .   >  . . . . . x . .",
        "1- 1 2 . . 3|  >  x x x x x x x x"}, "sfx_stripe_expl.mp3"},
    {"a bomb clears the square around it", {{0, 2}, {0, 1}}, {
        "1 . .  .  >  . x x x",
        "2 1 1* .  >  x x x x",
        ". . .  .  >  . x x x"}, "sfx_bomb_expl.mp3"},
    {"a colour bomb caught by a stripe clears the stripe's hue", {{2, 1}, {2, 0}}, {
        "1  . . 2 . 1  >  x . . . . x . .",
        ".  . 1 . . .  >  . . . . . . . .",
        "1- 1 2 . @ .  >  x x x x x x x x"}, "sfx_cbomb_expl.mp3"},
    {"two stripes clear one row and one column", {{1, 1}, {2, 1}}, {
        ". .  .   >  . . x . . . . .",
        ". .  .   >  . . x . . . . .",
        ". .  .   >  . . x . . . . .",
        ". 1| 2|  >  x x x x x x x x",
        ". .  .   >  . . x . . . . ."}, "sfx_stripe_expl.mp3"},
    {"a stripe and a bomb clear three rows and three columns", {{3, 2}, {4, 2}}, {
        ". . . .  .   >  . . . x x x . .",
        ". . . .  .   >  x x x x x x x x",
        ". . . 1- 2*  >  x x x x x x x x",
        ". . . .  .   >  x x x x x x x x",
        ". . . .  .   >  . . . x x x . ."}},
    {"a stripe and a bomb by the corner clear its row too", {{0, 1}, {1, 1}}, {
        ". .  .  >  x x x . . . . .",
        ". .  .  >  x x x . . . . .",
        ". .  .  >  x x x x x x x x",
        "1- 2* . >  x x x x x x x x",
        ". .  .  >  x x x x x x x x"}},
    {"a stripe and a bomb on the bottom row clear its first column too", {{0, 0}, {1, 0}}, {
        ". .  .  >  x x x . . . . .",
        ". .  .  >  x x x . . . . .",
        ". .  .  >  x x x . . . . .",
        ". .  .  >  x x x x x x x x",
        "1- 2* . >  x x x x x x x x"}},
    {"two bombs clear five by five", {{2, 1}, {3, 1}}, {
        ". . .  .   >  . x x x x x",
        ". . .  .   >  . x x x x x",
        ". . 1* 2*  >  . x x x x x",
        ". . .  .   >  . x x x x x"}, "sfx_bomb_bomb.mp3"},
    {"a plain tile dragged onto a colour bomb clears its hue", {{1, 0}, {0, 0}}, {
        "2 . 1 . 1  >  . . x . x",
        "@ 1 . 2 .  >  x x . . ."}, "sfx_cbomb_expl.mp3"},
    {"a colour bomb and a bomb make a bomb of every tile of the hue", {{0, 0}, {1, 0}}, {
        ". .  . . . . .  >  . . . . x x x",
        ". .  . 2 . 1 .  >  . . . . x x x",
        ". .  . . . . .  >  x x x . x x x",
        "@ 1* . . . . .  >  x x x . . . ."}, "sfx_bomb_expl.mp3"},
    {"two colour bombs clear the board", {{0, 0}, {1, 0}}, {
        ". .  >  x x x x x x x x",
        ". .  >  x x x x x x x x",
        ". .  >  x x x x x x x x",
        ". .  >  x x x x x x x x",
        "@ @  >  x x x x x x x x"}},
};
// clang-format on

class Rules : public BoardTest {
protected:
    // Describes what the latest wave did to a cell, in the signs of the pictures. A special that
    // was left behind stands on a cell that has exploded, so the explosion is asked about first
    // and the tile second. This has to be read before new tiles fall into the gaps, or an x would
    // look like a special.
    std::string fateOf(Cell cell) const {
        if (!board->explodedHue(cell)) return ".";
        return board->tileAt(cell) ? playtest::tileText(*board->tileAt(cell)) : "x";
    }

    void expectFates(const std::vector<std::string>& rowsFromTop) const {
        for (int row = 0; row < board->rows(); ++row) {
            // Rows are drawn from the top but counted from the bottom, so they are taken in
            // reverse. A row above the picture gives an empty stream.
            std::istringstream words(row < std::ssize(rowsFromTop) ? rowsFromTop.rbegin()[row] : "");
            for (int column = 0; column < board->columns(); ++column) {
                // Set anew for each cell. When the row has no more words, the extraction fails and
                // leaves the dot, so an undrawn cell is expected to stay.
                std::string expected = ".";
                words >> expected;
                EXPECT_EQ(fateOf({column, row}), expected) << "column " << column << ", row " << row;
            }
        }
    }

    // Follows a line from the start to the edge of the board, so a start on the left or bottom
    // edge covers a whole row or column.
    bool isCleared(Cell start, Cell step) const {
        for (Cell cell = start; cell.column < board->columns() && cell.row < board->rows(); cell = cell + step) {
            if (!board->explodedHue(cell)) return false;
        }
        return true;
    }
};

TEST_F(Rules, RunsSquaresSpecialsAndCombos) {
    for (const Rule& rule : kRules) {
        SCOPED_TRACE(rule.name);
        BoardText before;
        std::vector<std::string> after;
        for (const std::string& row : rule.picture) {
            // The same picture feeds both sides: the part before the sign is laid out, and the
            // part after it is compared once the wave has come.
            before.push_back(row.substr(0, row.find('>')));
            after.push_back(row.substr(row.find('>') + 1));
        }
        start(kSixHues);
        layOut(before);
        // Taken just before the drag, because sounds of earlier rules are still in the count.
        const int heard = audio::timesPlayed(rule.sound);
        drag(rule.swap);
        awaitWave();

        expectFates(after);
        // First waves pay 10 for each exploded cell, including one where a special was left: four
        // across make 40. Cells beyond the edge pay nothing, so two bombs on row 1 clear five
        // columns by four rows and make 200.
        EXPECT_EQ(waves.back(), 10 * std::ranges::count_if(board->cells(), [&](Cell c) { return fateOf(c) != "."; }));
        EXPECT_EQ(audio::timesPlayed(rule.sound), heard + 1);
    }
}

// Which way each line runs is left to chance, so this combo has no one picture.
TEST_F(Rules, AColourBombAndAStripeSendALineThroughEveryTileOfTheHue) {
    start(kSixHues);
    layOut({". .  . . . . 1", ". .  . . . . .", ". .  . 1 . . .", ". .  . . . . .", "@ 1- . . . . ."});
    drag({{0, 0}, {1, 0}});
    awaitWave();
    // The colour bomb, the stripe and the two other tiles of hue 1. Each must lie on a fully
    // cleared row or column, whichever way its line ran.
    for (const Cell cell : {Cell{0, 0}, Cell{1, 0}, Cell{3, 2}, Cell{6, 4}}) {
        EXPECT_TRUE(isCleared({0, cell.row}, kAcross) || isCleared({cell.column, 0}, kUp));
    }
    // This cell shares no row or column with those four, so no line can reach it.
    EXPECT_EQ(fateOf({4, 1}), ".");
}

TEST_F(Rules, ARayExplodesItsTilesAsItReachesThem) {
    start(kSixHues);
    layOut({".  . 1", "1- 1 2"});
    // References keep both tiles alive after they leave the board. The ray starts at column 0, so
    // it reaches column 3 well before column 7.
    const Ref<CandySprite> near = board->tileAt({3, 0});
    const Ref<CandySprite> far = board->tileAt({7, 0});
    drag({{2, 1}, {2, 0}});
    awaitWave();
    driver.wait(0.5f);
    // Half a second after the wave, the near tile has moved on from its first explosion frame and
    // the far one has not.
    EXPECT_FALSE(near->frameName().ends_with("anim00.png"));
    EXPECT_TRUE(far->frameName().ends_with("anim00.png"));
    driver.wait(0.8f);
    EXPECT_EQ(far->parent(), nullptr);
}

TEST_F(Rules, LaterWavesScoreMoreUntilTheNextSwap) {
    start(kSixHues);
    const auto pointsPerTile = [this] {
        // Waits first, so that the points and the fates belong to the same wave.
        awaitWave();
        return waves.back() / std::ranges::count_if(board->cells(), [&](Cell c) { return fateOf(c) != "."; });
    };
    for (int swap = 0; swap < 2; ++swap) {
        // The swap makes 1 1 1 on the bottom row. When those tiles are gone, the 3s above columns
        // 1 and 2 fall beside the 3 in column 3 and make the second wave without another swap.
        layOut({". 3 1 . .", "1 1 3 3 ."});
        drag({{2, 1}, {2, 0}});
        // In the second round this also shows that the new swap has put the points back to 10.
        EXPECT_EQ(pointsPerTile(), 10);
        EXPECT_EQ(pointsPerTile(), 20);
        awaitInput();
    }
}

}  // namespace
}  // namespace mippo
