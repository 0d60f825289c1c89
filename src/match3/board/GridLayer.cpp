// Building the board, and the table of its tiles.

#include "match3/board/GridLayer.h"

#include "engine/Engine.h"
#include "services/Services.h"
#include "ui/ToastAlert.h"
#include "ui/Widgets.h"

namespace mippo {
namespace {

constexpr LevelId kLastLevelWithHint = 1098;
constexpr float kFallSecondsPerCell = 0.05f;
constexpr float kFirstDropWait = 0.4f;
constexpr float kWaitBetweenDrops = 0.04f;
constexpr int kColumnsPerDropSound = 3;
constexpr int kSquareTag = 1;

int huesForLevel(LevelId level) {
    const int index = Utils::getLevelIndex(level);
    // Index 49 still has 4 hues, 50 to 89 have 5, and from 90 on all are in play.
    return index < 50 ? 4 : index < 90 ? 5 : kHueCount;
}

}  // namespace

GridLayer::GridLayer(int columns, int rows, int cellSize, float scale)
    : ColourLayer(colour::kClear, {columns * cellSize, rows * cellSize}),
      columns_(columns),
      rows_(rows),
      cellSize_(cellSize),
      tiles_(columns, rows),
      records_(columns, rows),
      explodedHues_(columns, rows) {
    // The cells run row by row from the bottom left. `fillWithUniqueCandies` counts on this order,
    // and `initGrid` needs the list complete.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) cells_.push_back({column, row});
    }
    initGrid(scale);
}

void GridLayer::initGrid(float scale) {
    const LevelId level = store.get(keys::kCurLevel);
    huesInPlay_ = huesForLevel(level);
    setAnchor(anchor::kBottomLeft);
    setScale(scale);
    addSquares();
    loadBlastAnimations();
    fillWithUniqueCandies();
    // A toast centres itself as if its host were as wide as the window.
    toastHost_ = addChild(make<Node>(), ToastAlert::kZ);
    // In a window of 1400, a board of 1024 puts the host at -188, so the toast's middle at 700
    // lands on 512, the middle of the board.
    toastHost_->setX((width() - windowSize().width) / 2);
    if (level <= kLastLevelWithHint) {
        showToast(LocalizedString("0225",
                                  "Get away from Zorv by matching at least 3 blocks of the same color. "
                                  "The faster you match, the faster you get away!"));
    }
    listenForSwaps();
}

void GridLayer::addSquares() {
    for (const Cell cell : cells_) {
        const bool odd = (cell.column + cell.row * (rows_ + 1)) % 2 != 0;
        Sprite* square = addSprite(*this, odd ? "grid2.png" : "grid1.png", cornerOf(cell), anchor::kBottomLeft);
        square->setTag(kSquareTag);
        square->setZ(kSquareZ);
    }
}

void GridLayer::showToast(std::string_view text) { ToastAlert::showOn(*toastHost_, text); }

// An abandoned level runs on while the next screen slides over it, but that screen has taken its pictures away.
Action* GridLayer::later(float seconds, std::function<void()> step) {
    // The sheet is checked when the time is up, not when the step is put off. A skipped step is
    // not made up for, so whatever it would have started does not happen either.
    return runAfter(seconds, [step = std::move(step)] {
        if (utils().textureKind == SheetKind::Match3) step();
    });
}

void GridLayer::addCandy(const Ref<CandySprite>& tile, Cell cell) {
    if (!tiles_.contains(cell)) return;
    // The newcomer takes the cell first and the old tile then leaves the screen, so a cell never
    // shows two tiles.
    if (CandySprite* old = std::exchange(tiles_[cell], tile)) old->removeFromParent();
    Utils::DebugFile("aaa addCandy %d %d %d", cell.column, cell.row, tile->hue);
    tile->cell = cell;
    tile->setPosition(centreOf(cell));
    addChild(tile, kTileZ);
}

// The tiles are removed by going through the children rather than the table, which also catches
// those that no cell holds any more.
void GridLayer::removeAllCandies() {
    tiles_.fill(nullptr);
    records_.fill({});
    while (auto* tile = childOfType<CandySprite>()) tile->removeFromParent();
}

void GridLayer::fillWithUniqueCandies() {
    float wait = kFirstDropWait;
    for (const Cell cell : cells_) {
        int hue = kNoHue;
        // The loop can always end. A run across and a square both rule out the hue on the left,
        // and a run up rules out the hue below, so at most two of the four or more hues are
        // barred.
        do {
            hue = Utils::randVal(1, huesInPlay_);
        } while (wouldMatchEarlierTiles(cell, hue));

        CandySprite& tile = addAboveBoard(hue, cell);
        tile.travel(sequence(delay(wait), fallOf(tile)));
        if (cell.column % kColumnsPerDropSound == 0) tile.runAfter(wait, [] { Utils::playSound2("sfx_fight.mp3"); });
        wait += kWaitBetweenDrops;
    }
    // For 40 tiles the last drop begins at 1.96 seconds and takes 0.05, and this check comes at
    // 2.1. Matching earlier would catch tiles still in the air.
    later(wait + 0.1f, [this] { getAllMatches(true); });
}

// Looking left and down is enough, because the cells are filled in that order and those to the
// right and above are still empty. Past the edge there is no tile and so no match.
bool GridLayer::wouldMatchEarlierTiles(Cell cell, int hue) const {
    const auto same = [&](int left, int down) {
        const CandySprite* tile = tileAt(cell - Cell{left, down});
        return tile && tile->hue == hue;
    };
    const bool runAcross = same(1, 0) && same(2, 0);
    const bool runUp = same(0, 1) && same(0, 2);
    const bool square = same(1, 0) && same(0, 1) && same(1, 1);
    return runAcross || runUp || square;
}

CandySprite& GridLayer::addAboveBoard(int hue, Cell cell) {
    const auto tile = CandySprite::createCandy(hue, SpecialKind::Plain);
    // The table holds the tile in its final cell from the start, so the match rules see it there
    // while only its picture waits above the top row.
    addCandy(tile, cell);
    tile->setPosition(centreOf({cell.column, rows_}));
    return *tile;
}

float GridLayer::getDropDelay(const CandySprite* tile) const {
    if (!tile) return 0.1f;
    // The time follows from where the picture is now, so the tile must be placed before this is
    // asked. Falling from row 5 to row 2 takes 3 * 0.05 = 0.15 seconds.
    return std::abs(tile->y() - centreOf(tile->cell).y) / static_cast<float>(cellSize_) * kFallSecondsPerCell;
}

Ref<Action> GridLayer::fallOf(const CandySprite& tile) const {
    return moveTo(getDropDelay(&tile), centreOf(tile.cell));
}

void GridLayer::testCandies(int row, std::string_view hues) {
    Cell cell{0, row};
    for (const char digit : hues) {
        // Each digit is a hue, so "1213" fills columns 0 to 3 and replaces what was there. Digits
        // beyond the last column are ignored by `addCandy`.
        addCandy(CandySprite::createCandy(digit - '0', SpecialKind::Plain), cell);
        ++cell.column;
    }
}

void GridLayer::logGrid() const {
    // The top row is logged first, so the log reads like the screen. A dot is an empty cell, and 0
    // a tile without a hue.
    for (int row = rows_ - 1; row >= 0; --row) {
        std::string line;
        for (int column = 0; column < columns_; ++column) {
            const CandySprite* tile = tiles_[{column, row}];
            line += tile ? static_cast<char>('0' + tile->hue) : '.';
        }
        Utils::DebugFile("aaa %d: %s", row, line.c_str());
    }
    Utils::DebugFile("%s", "");
}

}  // namespace mippo
