/*
 * Plays match-three levels through the driver and reports the result. `play` steps the game frame
 * by frame, dragging the best swap whenever the board is ready, until the board leaves the stage.
 * `awaitResults` then reads the results screen, and also serves alone as the bot's idle way
 * through a level.
 */
#include "engine/core/Format.h"
#include "match3/Match3Scene.h"
#include "playtest/Registry.h"
#include "playtest/commands/Buildings.h"
#include "playtest/match3/Player.h"
#include "ui/GameoverScene.h"

namespace mippo::playtest {
namespace {

constexpr double kSecondsPerMove = 2;
constexpr float kLongestLevel = 1200;

Outcome awaitResults(Driver& driver) {
    const auto& results = driver.waitFor<GameoverScene>(kLongestLevel);
    driver.settle();
    return {.won = results.won, .stars = results.starCount};
}

Outcome play(Driver& driver, int /*attempt*/) {
    // Held by a `Ref` because the loop goes on asking the board whether it is on stage after the
    // scene may have dropped it.
    const Ref<GridLayer> board = &driver.find<Match3Scene>()->board();
    const double giveUpAt = driver.seconds() + kLongestLevel;
    double nextMoveAt = 0;
    int moves = 0;
    while (board->isOnStage()) {
        if (driver.seconds() > giveUpAt) return {.remark = "the chase did not end"};
        // The pause runs from the start of the last swap. The search for a swap is made only when
        // both conditions hold, not in every frame.
        const bool ready = board->acceptsInput() && driver.seconds() >= nextMoveAt;
        if (const auto swap = ready ? bestSwap(*board) : std::nullopt) {
            nextMoveAt = driver.seconds() + kSecondsPerMove;
            dragSwap(driver, *board, *swap);
            ++moves;
        }
        // Runs whether or not a swap was made, since only stepping moves the clock that ends the
        // loop.
        driver.step();
    }
    Outcome outcome = awaitResults(driver);
    outcome.remark = format("moves=%d", moves);
    return outcome;
}

const Register kEntries{Bot{
    .name = "match3",
    .levels = [] { return buildingLevels(LevelMode::Match3); },
    .recognises = [](Driver& driver) { return driver.find<Match3Scene>() != nullptr; },
    .play = play,
    .idle = awaitResults,
}};

}  // namespace
}  // namespace mippo::playtest
