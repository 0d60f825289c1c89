/*
 * Checks how the board behaves around its matches: that it comes to rest in a sound state, takes
 * swaps back, handles hurried touches, and notices when no move is left. Some tests play long
 * random games and examine the resting board after each burst of swaps. Others lay out a few tiles
 * as text, whose last row is the lowest, and follow one gesture through it.
 */
#include <random>
#include <set>

#include "BoardFixture.h"

namespace mippo {
namespace {

class Board : public BoardTest {
protected:
    // Callers may pass cells beyond the edge. The test for a tile comes first because those cells
    // have none and hueAt would follow a null pointer. Tiles without a hue never form a run, even
    // side by side.
    bool isOneHue(std::initializer_list<Cell> cells) const {
        return std::ranges::all_of(cells, [&](Cell cell) {
            return board->tileAt(cell) && hueAt(cell) != kNoHue && hueAt(cell) == hueAt(*cells.begin());
        });
    }

    void expectAtRest() const {
        ASSERT_TRUE(board->acceptsInput());
        // One sprite for each cell: a surplus would be a tile left behind by an explosion or a
        // refill.
        ASSERT_EQ(playtest::findAll<CandySprite>(*board).size(), board->cells().size());
        for (const Cell cell : board->cells()) {
            const CandySprite* tile = board->tileAt(cell);
            ASSERT_NE(tile, nullptr);
            ASSERT_LT(tile->position().distanceTo(board->centreOf(cell)), 0.5f);
            ASSERT_EQ(tile->opacity(), 255);
            ASSERT_EQ(tile->combo, ComboCode::None);
            // Looking right and up from each cell is enough, since a run has a leftmost or lowest
            // cell and a square has a lower left one.
            ASSERT_FALSE(isOneHue({cell, cell + kAcross, cell + kAcross * 2}));
            ASSERT_FALSE(isOneHue({cell, cell + kUp, cell + kUp * 2}));
            ASSERT_FALSE(isOneHue({cell, cell + kAcross, cell + kUp, cell + kAcross + kUp}));
        }
        // The bot's search shares no code with the board's.
        ASSERT_TRUE(playtest::bestSwap(*board));
    }

    /// Bursts of one to four swaps, from a frame to 0.6 s apart; a third of them are sure to match.
    void swapAtRandom(LevelId level, int swaps) {
        // Seeded with the level, so a failing game can be played again.
        std::mt19937 chance(level);
        const auto below = [&](int limit) { return static_cast<int>(chance() % static_cast<unsigned>(limit)); };
        start(level);
        // The assertions in the helpers end the helper alone, so the loop has to check for them.
        while (swaps > 0 && !HasFatalFailure()) {
            for (int burst = 1 + below(4); burst > 0 && board->acceptsInput(); --burst, --swaps) {
                const Cell from{below(8), below(5)};
                // A random neighbour, which may lie beyond the edge of the board.
                const Swap any{from, from + (below(2) == 0 ? kAcross : kUp) * (below(2) == 0 ? 1 : -1)};
                playtest::dragSwap(driver, *board, below(3) == 0 ? playtest::bestSwap(*board).value_or(any) : any, 0);
                driver.step(below(2) == 0 ? below(4) : below(36));
            }
            awaitInput();
            // The board accepts input even while a fruitless swap is still to go back, so its
            // tiles need this extra time to come to rest.
            driver.wait(0.7f);
            expectAtRest();
        }
    }
};

TEST_F(Board, AlwaysSettlesWithFourHues) { swapAtRandom(kFourHues, 2000); }
TEST_F(Board, AlwaysSettlesWithSixHues) { swapAtRandom(kSixHues, 2000); }

TEST_F(Board, LaterLevelsHaveMoreHues) {
    // The indices lie on both sides of each step: the fifth hue comes at 50 and the sixth at 90.
    for (const auto& [index, hues] : {std::pair{49, 4}, {50, 5}, {89, 5}, {90, 6}}) {
        start(Utils::levelAt(index, LevelMode::Building));
        std::set<int> seen;
        for (const Cell cell : board->cells()) seen.insert(hueAt(cell));
        EXPECT_EQ(std::ssize(seen), hues) << "level " << index;
    }
    EXPECT_THAT(waves, testing::IsEmpty()) << "a fill must hold no match";
}

// At 0.3 s the tiles have changed places and the board accepts input; by 0.6 s they are back. The
// sound is heard once for each direction. A single bomb next to a plain tile does not make a
// combo.
TEST_F(Board, AFruitlessSwapGoesBack) {
    start(kSixHues);
    layOut({"1* 2"});
    drag({{0, 0}, {1, 0}});
    driver.wait(0.3f);
    EXPECT_EQ(hueAt({0, 0}), 2);
    EXPECT_TRUE(board->acceptsInput());
    driver.wait(0.3f);
    EXPECT_EQ(hueAt({0, 0}), 1);
    EXPECT_EQ(audio::timesPlayed("sfx_swap_candies.mp3"), 2);
    EXPECT_THAT(waves, testing::IsEmpty());
}

TEST_F(Board, AHurriedSwapComesAfterTheSwapBack) {
    start(kSixHues);
    // The first swap takes away a tile that the second one's run needs.
    layOut({"3 . 1", "1 1 2"});
    // Lifts the 1 out of the lower left corner without making a match, so it will be swapped back.
    drag({{0, 0}, {0, 1}});
    drag({{2, 1}, {2, 0}});
    EXPECT_FALSE(board->acceptsInput());
    driver.wait(0.9f);
    // The second swap completes 1 1 1 on the bottom row once the corner holds its 1 again. Three
    // tiles at 10 points show that it waited for that.
    EXPECT_THAT(waves, testing::ElementsAre(30));
    EXPECT_EQ(hueAt({0, 1}), 3);
}

TEST_F(Board, ATouchSwapsOnceAndOnlyWithANeighbour) {
    start(kSixHues);
    layOut({"3 4", "1 2"});
    driver.touchDown(onScreen({0, 0}));
    // Off the board, diagonal, and two cells away: none of them is a neighbour, and the touch
    // stays open for a later swap.
    for (const Cell cell : {Cell{-1, 0}, Cell{1, 1}, Cell{2, 0}}) {
        driver.touchMove(onScreen(cell));
        EXPECT_EQ(hueAt({0, 0}), 1);
    }
    driver.touchMove(onScreen({0, 1}));
    // This is a neighbour too, but the touch has already made its swap.
    driver.touchMove(onScreen({1, 0}));
    EXPECT_EQ(hueAt({0, 0}), 3);
    EXPECT_EQ(hueAt({1, 0}), 2);
}

TEST_F(Board, KnowsWhetherAMoveIsLeft) {
    // No swap of this board matches anything; each case changes its lower left corner.
    const BoardText stuck = {"5 6 5 6 5 6 5 6", "3 4 3 4 3 4 3 4", "1 2 1 2 1 2 1 2", "5 6 5 6 5 6 5 6"};
    // In the last three cases one swap completes a run: the 1 from column 3 slides left, the 6
    // above column 1 drops into the gap, or the 5 above column 2 drops to the end. Specials side
    // by side and colour bombs need no run.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"nothing", "3 4 3 4 3 4 3 4", false},
        {"a lone special", "3* 4 3 4 3 4 3 4", false},
        {"two specials side by side", "3* 4| 3 4 3 4 3 4", true},
        {"a colour bomb", "@ 4 3 4 3 4 3 4", true},
        {"a tile to slide along its row", "1 1 2 1 3 4 3 4", true},
        {"a gap to fill from above", "6 4 6 2 3 4 3 4", true},
        {"an end to fill from above", "5 5 3 4 3 4 3 4", true},
    };
    start(kSixHues);
    for (const auto& [name, bottomRow, expected] : cases) {
        BoardText text = stuck;
        text.push_back(bottomRow);
        layOut(text);
        EXPECT_EQ(board->movesAvailable(), expected) << name;
    }
}

TEST_F(Board, ReshufflesWhenNoMoveIsLeft) {
    start(kSixHues);
    layOut({"5 6 5 6 5 6 5 6", "3 4 3 4 3 4 3 4", "1 2 1 2 1 2 1 2", "5 6 5 6 5 6 5 6", "3 4 3 4 3 4 3 4"});
    // The reference keeps the tile alive after the board has let go of it, so that its parent can
    // still be asked for.
    const Ref<CandySprite> old = board->tileAt({0, 0});

    board->getAllMatches(true);
    driver.wait(0.5f);
    EXPECT_THAT(driver.texts(), testing::Contains("No more moves, reshuffling."));
    EXPECT_EQ(old->parent(), nullptr);
    driver.wait(2);
    awaitInput();
    expectAtRest();
}

}  // namespace
}  // namespace mippo
