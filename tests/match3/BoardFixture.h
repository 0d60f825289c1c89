/*
 * Puts a single match-3 board on stage and plays the part of its owner, so that tests can drive it
 * without a whole level. A test calls start, lays out the tiles it needs, drags, and then waits
 * for input or for a wave. Waves reach the fixture through incScore, and their points are kept in
 * order.
 */
#pragma once

#include "engine/graphics/FrameCache.h"
#include "match3/board/GridLayer.h"
#include "playtest/match3/BoardText.h"
#include "playtest/match3/Player.h"
#include "services/Services.h"
#include "support/Fixtures.h"
#include "ui/GameoverScene.h"

namespace mippo {

using playtest::BoardText;
using playtest::Swap;

/// A board on its own, whose level never ends.
class BoardTest : public EngineTest, public BoardOwner {
protected:
    static constexpr LevelId kFourHues = 2014;
    static constexpr LevelId kSixHues = 10014;

    /// Puts a new board on stage, and waits for its fill.
    void start(LevelId level) {
        // The level reaches the board through the store and not as an argument, so it has to be
        // set before the board is created.
        store.set(keys::kCurLevel, level);
        frameCache().addSheet("common-0.plist");
        utils().updateTextures(SheetKind::Match3);
        board = GridLayer::createGrid(8, 5, 128, 0.63f);
        board->owner = this;
        board->setPosition({200, 0});
        driver.show(make<Scene>(board));
        awaitInput();
    }
    void awaitInput() {
        // A failed assertion leaves this helper but not the calling test; loops have to look at
        // HasFatalFailure themselves.
        ASSERT_TRUE(driver.runUntil([this] { return board->acceptsInput(); }, 120));
    }
    void awaitWave() {
        // Counts from the moment of the call: a wave reported earlier does not end the wait.
        const std::size_t before = waves.size();
        ASSERT_TRUE(driver.runUntil([&] { return waves.size() > before; }, 2));
    }
    void layOut(const BoardText& text) { playtest::layOut(*board, text); }
    void drag(Swap swap) { playtest::dragSwap(driver, *board, swap, 0.05f); }
    Vec2 onScreen(Cell cell) const { return board->toWorld(board->centreOf(cell)); }
    // The cell must hold a tile.
    int hueAt(Cell cell) const { return board->tileAt(cell)->hue; }

    bool incScore(int points) override {
        waves.push_back(points);
        return false;
    }
    void showGameOver(LevelResult) override { ADD_FAILURE() << "the level ended"; }

    Ref<GridLayer> board;
    /// The points of each wave so far.
    std::vector<int> waves;
};

}  // namespace mippo
