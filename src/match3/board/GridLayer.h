#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/scene/ColourLayer.h"
#include "match3/board/CandySprite.h"

namespace mippo {

struct LevelResult;

using Tiles = std::vector<CandySprite*>;

/// Whoever a board plays for.
class BoardOwner {
public:
    /// Takes the points of a wave; true when they win the level.
    virtual bool incScore(int points) = 0;
    virtual void showGameOver(LevelResult result) = 0;

protected:
    ~BoardOwner() = default;
};

/// What one pass has found out about the runs through a cell.
struct CellMatchRecord {
    /// Nothing while undecided; `Plain` when the cell's run leaves its special elsewhere.
    std::optional<SpecialKind> special;
    /// Of the longest run of three or more; 0 without one.
    int horizontalLength = 0;
    int verticalLength = 0;
};

/// The pictures of a blast. Bolts come in every hue: see `boltOf`.
enum class BlastType { Bomb = 1, RowRay = 2, ColumnRay = 3, FirstBolt = 4, LastBolt = 9 };
constexpr BlastType boltOf(int hue) { return BlastType{static_cast<int>(BlastType::FirstBolt) + hue - 1}; }

/// Flags for `GridLayer::searchCandies`.
enum SearchDirection { kSearchBelow = 2, kSearchAbove = 4, kSearchRight = 8, kSearchLeft = 16 };
enum class Neighbour { None = 0, Below = 1, Above = 2, Right = 3, Left = 4 };

/// The match-three board. It fills, waits for a swap, and then plays waves (explode, fall, refill) until nothing
/// matches. Each group of operations has a source file of its own.
class GridLayer : public ColourLayer {
public:
    static Ref<GridLayer> createGrid(int columns, int rows, int cellSize, float scale) {
        return make<GridLayer>(columns, rows, cellSize, scale);
    }
    GridLayer(int columns, int rows, int cellSize, float scale);

    // The table of tiles (GridLayer.cpp)

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    /// Row by row from the bottom, each from the left.
    const std::vector<Cell>& cells() const { return cells_; }
    /// Null for an empty cell, and off the board.
    CandySprite* tileAt(Cell cell) const { return tiles_.contains(cell) ? tiles_[cell] : nullptr; }
    /// In the board's own space.
    Vec2 centreOf(Cell cell) const { return cornerOf(cell) + Vec2{cellSize_, cellSize_} / 2; }
    /// The cell's centre and its lower-left corner.
    std::pair<Vec2, Vec2> getCandyPos(Cell cell) const { return {centreOf(cell), cornerOf(cell)}; }
    /// How long the tile takes to fall from where it is into its cell; 0.1 s for null.
    float getDropDelay(const CandySprite* tile) const;
    int huesInPlay() const { return huesInPlay_; }
    bool acceptsInput() const { return acceptingInput_ && !stopping_; }

    /// Puts the tile in the cell, in place of any other. A cell off the board takes nothing.
    void addCandy(const Ref<CandySprite>& tile, Cell cell);
    void removeAllCandies();
    /// Drops in a new tile for every cell, with no match among them, and then runs a pass.
    void fillWithUniqueCandies();
    /// For debugging: lays out a row of plain tiles from a digit for each hue.
    void testCandies(int row, std::string_view hues);
    void logGrid() const;
    /// Gives the board up, which takes it off its scene.
    void onDestroy() { removeFromParent(); }

    // Runs, squares and the specials they earn (GridLayerMatches.cpp)

    /// The runs that start in the cell and the square whose lower-left corner it is; a tile may be listed twice.
    Tiles getMatches(Cell cell);
    /// `existing`, followed by those of `found` that it lacks.
    static Tiles addNewMatchesOnly(Tiles existing, const Tiles& found);
    /// False for null, and for a tile that is listed.
    static bool isNewMatch(const Tiles& listed, const CandySprite* tile);
    static int colorMatch(int mask, const CandySprite* tile) { return tile ? tile->colourMask & mask : 0; }

    // Waves (GridLayerWaves.cpp)

    /// One pass over the board, giving the tiles that match. With `apply` they explode, with all that they set off,
    /// and further passes follow until the board is at rest.
    Tiles getAllMatches(bool apply);
    /// Lets tiles fall into the empty cells, and refills from above.
    void dropCandies();
    /// Freezes the board, and a second later reports a win to the owner.
    void stopGameplay();
    /// The hue of the tile that exploded there in the last wave, if one did.
    std::optional<int> explodedHue(Cell cell) const { return explodedHues_[cell]; }

    // Blast pictures and points (GridLayerEffects.cpp)

    /// A bolt reaches from one cell to the other. A ray flies to the board's edge: back when `direction` is negative.
    void addAnim(BlastType type, Cell from, Cell to, float scale, float wait, int direction);
    void addPoints(int points, int hue, Cell cell, float wait);

    // The player's moves (GridLayerSwaps.cpp)

    /// False when a cell is off the board. A player's swap that achieves nothing is taken back half a second later.
    bool swapCandies(Cell from, Cell to, bool byPlayer);
    /// Whether some swap makes a run or a combo. Swaps that only make a square do not count.
    bool movesAvailable() const;
    /// The first neighbour in the flagged directions with that hue or that kind.
    Neighbour searchCandies(Cell cell, std::optional<int> hue, std::optional<SpecialKind> kind, int directions) const;

    BoardOwner* owner = nullptr;

private:
    enum Z { kSquareZ = 1, kTileZ = 3, kBlastZ = 5, kPointsZ = 7 };
    struct Wave;

    void initGrid(float scale);
    void addSquares();
    void showToast(std::string_view text);
    Action* later(float seconds, std::function<void()> step);
    Vec2 cornerOf(Cell cell) const { return {cell.column * cellSize_, cell.row * cellSize_}; }
    bool wouldMatchEarlierTiles(Cell cell, int hue) const;
    CandySprite& addAboveBoard(int hue, Cell cell);
    Ref<Action> fallOf(const CandySprite& tile) const;

    int runLength(Cell start, Cell step, int mask) const;
    void appendLine(Tiles& list, Cell start, Cell step, int length) const;
    void decideSpecials(Wave& wave);
    void placeBombAtCrossing(Cell cell);
    Cell claimRun(Cell start, Cell step, int length);

    // Combos and blasts (GridLayerBlasts.cpp)
    Tiles startCombo(CandySprite& tile);
    Tiles markWideCross(Cell centre);
    Tiles convertTiles(ComboCode combo, int hue);
    void spreadBlasts(Wave& wave);
    void blastLine(Wave& wave, const CandySprite& source, Cell step);
    void blastSquare(Wave& wave, const CandySprite& source);
    void blastHue(Wave& wave, const CandySprite& source);

    void explodeWave(const Tiles& tiles);
    void explode(CandySprite& tile);
    void endCascade(bool checkForMoves);
    void letColumnFall(int column);
    void refillColumn(int column);

    void loadBlastAnimations();
    void launchRay(Sprite& ray, Cell from, Cell step, float wait);

    void listenForSwaps();
    Cell cellUnder(Vec2 location) const;
    void followFinger(Vec2 location);
    void slideInto(CandySprite& tile, Cell cell);
    void takeSwapBack();
    bool hasComboMove(Cell cell) const;
    bool canCompleteTriple(Cell start, Cell step) const;

    const int columns_;
    const int rows_;
    const int cellSize_;
    std::vector<Cell> cells_;
    int huesInPlay_ = 0;
    Node* toastHost_ = nullptr;
    /// The k-th wave after a swap scores k times as much.
    int cascadeMultiplier_ = 1;
    bool acceptingInput_ = false;
    /// The level is won; the cascade under way is the last.
    bool stopping_ = false;

    /// Exploding tiles have left the table already, and are only children.
    CellTable<CandySprite*> tiles_;
    CellTable<CellMatchRecord> records_;
    /// The cells that the last swap or fall put a tile in, which is where a special prefers to appear.
    std::vector<Cell> movedCells_;
    CellTable<std::optional<int>> explodedHues_;
    std::array<Ref<Animation>, static_cast<int>(BlastType::LastBolt)> blastAnimations_;

    std::optional<Cell> touchStart_;
    /// A fruitless swap that is still to be taken back.
    std::optional<std::pair<Cell, Cell>> swapToUndo_;
};

}  // namespace mippo
