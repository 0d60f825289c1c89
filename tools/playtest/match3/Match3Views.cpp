// Match-three in the gallery and on the bench.

#include "playtest/commands/Bench.h"
#include "playtest/match3/BoardText.h"
#include "playtest/match3/Player.h"

namespace mippo::playtest {
namespace {

constexpr int kSixHueLevel = 10054;

const BoardText kEverySpecial = {
    "1  2  3  4  5  6  1  2",   //
    "3  4- 5  6| 1  2* 3  4",   //
    "5* 6  1| 3* 4- @  @  6-",  //
    "1  2- 3  4  5| 6  1* 2",   //
    "3| 4  5  6* 1  2  3  4",
};
const BoardText kFewSpecials = {
    "1  2  3  4  5  6  1  2",  //
    "3  4  5  6  1  2  3  4",  //
    "5  6  1| 3* 4  @  2  6",  //
    "1  2  3  4  5  6  1  2",  //
    "3  4  5  6  1  2  3  4",
};

struct Blast {
    // A reference, so the text must outlive every copy of the `Blast`. The boards used here live
    // as long as the program.
    const BoardText& board;
    Swap swap;
};

// Cells are {column, row} from the lower left, so row 2 is the third line from the bottom. Here
// `1|` at column 2 is swapped with `3*` at column 3.
const Blast kBombAndStripe{kFewSpecials, {{2, 2}, {3, 2}}};
const Blast kColourBombAndPlain{kFewSpecials, {{5, 2}, {4, 2}}};
const Blast kTwoColourBombs{kEverySpecial, {{5, 2}, {6, 2}}};

GridLayer& awaitBoard(Driver& driver) {
    auto& board = driver.waitFor<GridLayer>();
    // A new board may still be moving. Tiles are laid out and swaps dragged only once it takes
    // input.
    if (!driver.runUntil([&] { return board.acceptsInput(); })) throw Failure("the board did not settle");
    return board;
}

GridLayer& showBoard(Driver& driver, const BoardText& text) {
    driver.startLevel(kSixHueLevel);
    GridLayer& board = awaitBoard(driver);
    layOut(board, text);
    return board;
}

/// Runs up to and through the frame in which the swap's first wave goes off, and gives that frame's milliseconds.
double setOff(Driver& driver, const Blast& blast) {
    const GridLayer& board = showBoard(driver, blast.board);
    dragSwap(driver, board, blast.swap);
    // Which frame sets the swap off is not known beforehand, so each one is timed and the right
    // one is picked afterwards. It shows itself by the emptied target cell.
    for (int frame = 0; frame < 60; ++frame) {
        const double cost = millisecondsOf([&] { driver.step(); });
        if (!board.tileAt(blast.swap.to)) return cost;
    }
    throw Failure("the swap set nothing off");
}

Picture pictureOfBlast(std::string name, const Blast& blast) {
    // Copies the blast, because the picture is drawn after this function has returned.
    return {std::move(name), "", [blast](Driver& driver) {
                setOff(driver, blast);
                driver.wait(0.22f);
            }};
}

void measure(Driver& driver) {
    // Done before any timing, so that starting the game does not count towards loading the level.
    driver.launch();
    driver.settle();
    figure("match-three, load", millisecondsOf([&] { driver.startLevel(kSixHueLevel); }), "ms");
    awaitBoard(driver);
    frameFigures(driver, "match-three");

    std::vector<double> logic;
    std::vector<double> drawing;
    // Every run loads the level and lays out the board again, as a blast uses the board up. An odd
    // number of runs has a true middle value, which keeps one slow run from swaying the figure.
    for (int run = 0; run < 9; ++run) {
        logic.push_back(setOff(driver, kTwoColourBombs));
        // Moves on past the frame already timed as logic, so that the drawing is measured apart
        // from it.
        driver.step(2);
        drawing.push_back(millisecondsOf([&] { driver.draw(); }));
    }
    figure("match-three, two colour bombs clear the board, logic", percentile(logic, 0.5), "ms", 4);
    figure("match-three, two colour bombs clear the board, first drawing", percentile(drawing, 0.5), "ms");
}

const Register kEntries{
    Opener{"Match3Scene",
           [](Driver& driver, std::optional<int> level) {
               // Opened without a number, the scene shows the same level as the pictures and the
               // bench.
               driver.startLevel(level.value_or(kSixHueLevel));
               awaitBoard(driver);
           }},
    Picture{"match3-hint", "level 1034\nwait 2"},
    Picture{"match3-specials", "", [](Driver& driver) { showBoard(driver, kEverySpecial); }},
    pictureOfBlast("match3-bomb-and-stripe", kBombAndStripe),
    pictureOfBlast("match3-colour-bomb", kColourBombAndPlain),
    BenchGroup{"match3", measure},
};

}  // namespace
}  // namespace mippo::playtest
