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
constexpr Swap kBombAndStripe{{3, 2}, {4, 2}};
constexpr Swap kColourBombAndPlain{{5, 2}, {5, 1}};
constexpr Swap kTwoColourBombs{{5, 2}, {6, 2}};

GridLayer& awaitBoard(Driver& driver) {
    auto& board = driver.waitFor<GridLayer>();
    if (!driver.runUntil([&] { return board.acceptsInput(); })) throw Failure("the board did not settle");
    return board;
}

GridLayer& showEverySpecial(Driver& driver) {
    driver.startLevel(kSixHueLevel);
    GridLayer& board = awaitBoard(driver);
    layOut(board, kEverySpecial);
    return board;
}

/// Runs up to and through the frame in which the swap's first wave goes off, and gives that frame's milliseconds.
double setOff(Driver& driver, Swap swap) {
    const GridLayer& board = showEverySpecial(driver);
    dragSwap(driver, board, swap);
    for (int frame = 0; frame < 60; ++frame) {
        const double cost = millisecondsOf([&] { driver.step(); });
        if (!board.tileAt(swap.to)) return cost;
    }
    throw Failure("the swap set nothing off");
}

Picture pictureOfBlast(std::string name, Swap swap) {
    return {std::move(name), "", [swap](Driver& driver) {
                setOff(driver, swap);
                driver.wait(0.22f);
            }};
}

void measure(Driver& driver) {
    driver.launch();
    driver.settle();
    figure("match-three, load", millisecondsOf([&] { driver.startLevel(kSixHueLevel); }), "ms");
    awaitBoard(driver);
    frameFigures(driver, "match-three");

    std::vector<double> logic;
    std::vector<double> drawing;
    for (int run = 0; run < 9; ++run) {
        logic.push_back(setOff(driver, kTwoColourBombs));
        driver.step(2);
        drawing.push_back(millisecondsOf([&] { driver.draw(); }));
    }
    figure("match-three, two colour bombs clear the board, logic", percentile(logic, 0.5), "ms", 4);
    figure("match-three, two colour bombs clear the board, first drawing", percentile(drawing, 0.5), "ms");
}

const Register kEntries{
    Opener{"Match3Scene",
           [](Driver& driver, std::optional<int> level) {
               driver.startLevel(level.value_or(kSixHueLevel));
               awaitBoard(driver);
           }},
    Picture{"match3-hint", "level 1034\nwait 2"},
    Picture{"match3-specials", "", showEverySpecial},
    pictureOfBlast("match3-bomb-and-stripe", kBombAndStripe),
    pictureOfBlast("match3-colour-bomb", kColourBombAndPlain),
    BenchGroup{"match3", measure},
};

}  // namespace
}  // namespace mippo::playtest
