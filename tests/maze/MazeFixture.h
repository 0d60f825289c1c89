#pragma once

#include "maze/GameScene.h"
#include "playtest/maze/Hand.h"
#include "services/items/Cards.h"
#include "support/Fixtures.h"

namespace mippo {

/// A room as text, a character to a cell, top row first, without its outer wall. The legend is that of the mazes'
/// sources; the waypoints a to f are linked in that order.
using Sketch = std::vector<std::string>;

Bytes gridFileOf(const Sketch& sketch);

/// The game in a small room of the test's own. Cells count from the bottom-left corner of the outer wall, so the
/// sketch begins at (1, 1).
class MazeTest : public GameTest {
protected:
    /// It has no opening hint, and 240 seconds.
    static constexpr LevelId kLevel = 2012;

    MazeTest();

    /// Puts a file in place of the level's ".mzproj" or ".xml".
    void replaceFile(std::string_view extension, ByteView bytes);
    void install(const Sketch& sketch);
    /// Starts the level; the shade is still down.
    void play(const Sketch& sketch);
    /// Owns and chooses the card for the next level, and gives its power.
    static int choose(Card card);

    static Vec2 at(float column, float row) { return {column * 32, row * 32}; }
    /// Draws from Mippo through the points.
    void lead(const std::vector<Vec2>& points);
    bool runUntilStill() {
        return driver.runUntil([this] { return !mouse().moving; }, 20);
    }
    /// How far the countdown goes in that many seconds.
    int ticksIn(float seconds);

    GameScene& maze() const { return *maze_; }
    GameManager& level() const { return *maze_->gameManager; }
    Mouse& mouse() const { return *level().mouse; }
    Cat& chaser() const { return *level().chasers.front(); }
    playtest::Hand hand() { return {driver, *maze_}; }

private:
    TempFolder assets_;
    Ref<GameScene> maze_;
};

}  // namespace mippo
