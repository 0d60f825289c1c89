// Finding runs and squares, and deciding which specials they leave behind.

#include "match3/board/GridLayer.h"
#include "match3/board/Wave.h"

namespace mippo {
namespace {

// Finds the tiles that match and decides where a run leaves a special tile. getMatches looks right
// and up from one cell and notes run lengths in records_, which decideSpecials reads afterwards,
// so the cells must have been searched first. Crossings are settled before straight runs, and
// `special` serves as the claim that keeps a cell from being decided twice.
constexpr int kAnyColour = ~0;
constexpr int kSquareSide = 2;
constexpr int kShortestRun = 3;
constexpr int kStripeRun = 4;
constexpr int kColourBombRun = 5;

bool isArmOfCrossing(int length) { return length >= kShortestRun && length < kColourBombRun; }

}  // namespace

bool GridLayer::isNewMatch(const Tiles& listed, const CandySprite* tile) {
    return tile && std::ranges::find(listed, tile) == listed.end();
}

Tiles GridLayer::addNewMatchesOnly(Tiles existing, const Tiles& found) {
    for (CandySprite* tile : found) {
        if (isNewMatch(existing, tile)) existing.push_back(tile);
    }
    return existing;
}

// The mask narrows to the colours shared by the whole run so far. Masks 3, 1, 2 give a length of
// 2: after the second tile only 1 is left, which the third lacks. An empty cell or the board's
// edge ends the run too.
int GridLayer::runLength(Cell start, Cell step, int mask) const {
    int length = 0;
    while ((mask = colorMatch(mask, tileAt(start + step * length))) != 0) ++length;
    return length;
}

void GridLayer::appendLine(Tiles& list, Cell start, Cell step, int length) const {
    for (int k = 0; k < length; ++k) list.push_back(tileAt(start + step * k));
}

Tiles GridLayer::getMatches(Cell cell) {
    const int across = runLength(cell, kAcross, kAnyColour);
    const int up = runLength(cell, kUp, kAnyColour);
    const Cell beside = cell + kAcross;
    const int upBeside = runLength(beside, kUp, colorMatch(kAnyColour, tileAt(cell)));

    Tiles found;
    const auto takeRun = [&](Cell step, int length, int CellMatchRecord::*recorded) {
        if (length < kShortestRun) return;
        appendLine(found, cell, step, length);
        for (int k = 0; k < length; ++k) {
            int& longest = records_[cell + step * k].*recorded;
            // A run of 4 is met again from its second cell as a run of 3, which must not lower the
            // recorded 4.
            longest = std::max(longest, length);
        }
    };
    takeRun(kAcross, across, &CellMatchRecord::horizontalLength);
    takeRun(kUp, up, &CellMatchRecord::verticalLength);

    const bool squareAtFootOfRun = up >= kShortestRun && across == kSquareSide && upBeside == kSquareSide;
    // The run is already listed, so only the two tiles beside its foot are missing. Squares write
    // no record and so earn no special.
    if (squareAtFootOfRun) appendLine(found, beside, kUp, kSquareSide);
    if (up == kSquareSide && upBeside >= kSquareSide) {
        for (int k = 0; k < upBeside; ++k) {
            found.push_back(tileAt(beside + kUp * k));
            if (k < kSquareSide) found.push_back(tileAt(cell + kUp * k));
        }
    }
    return found;
}

void GridLayer::decideSpecials(Wave& wave) {
    for (const Cell cell : cells_) placeBombAtCrossing(cell);

    for (const Cell cell : cells_) {
        // A copy, because claimRun changes the records while these values are still needed.
        const auto [special, across, up] = records_[cell];
        if (special) continue;
        const Cell inRow = claimRun(cell, kAcross, across);
        // Both runs are claimed before a special is set, since claiming resets cells to `Plain`,
        // including one that the runs share.
        const Cell inColumn = claimRun(cell, kUp, up);

        // A stripe lies across the run that made it.
        if (across == kStripeRun) records_[inRow].special = SpecialKind::VerticalStripe;
        if (across >= kColourBombRun) {
            records_[inRow].special = SpecialKind::ColourBomb;
            wave.sounds |= Wave::kColourBombFormed;
        }
        if (up == kStripeRun) records_[inColumn].special = SpecialKind::HorizontalStripe;
        if (up >= kColourBombRun) records_[inColumn].special = SpecialKind::ColourBomb;
    }
}

void GridLayer::placeBombAtCrossing(Cell cell) {
    if (!isArmOfCrossing(records_[cell].horizontalLength) || !isArmOfCrossing(records_[cell].verticalLength)) return;

    const auto claimArm = [&](Cell step, int CellMatchRecord::*recorded) {
        const int length = records_[cell].*recorded;
        // The cell may sit anywhere in its run: for a length of 3, the others lie from 2 before it
        // to 2 after it.
        for (int k = 1 - length; k < length; ++k) {
            const Cell other = cell + step * k;
            if (records_.contains(other) && records_[other].*recorded == length) {
                records_[other].special = SpecialKind::Plain;
            }
        }
    };
    claimArm(kAcross, &CellMatchRecord::horizontalLength);
    claimArm(kUp, &CellMatchRecord::verticalLength);
    // Set last, because claimArm has just marked this cell `Plain` as well.
    records_[cell].special = SpecialKind::Bomb;
}

// Keeps the other cells of a long run from earning a special each, and gives the one cell that should.
Cell GridLayer::claimRun(Cell start, Cell step, int length) {
    Cell chosen = start;
    if (length < kStripeRun) return chosen;
    for (int k = 0; k < length && records_.contains(start + step * k); ++k) {
        const Cell cell = start + step * k;
        records_[cell].special = SpecialKind::Plain;
        // In a run over columns 2 to 5, a tile swapped into column 4 puts the special there; with
        // no moved cell it goes to column 2. Of several moved cells the last along the run wins.
        if (std::ranges::count(movedCells_, cell) > 0) chosen = cell;
    }
    return chosen;
}

}  // namespace mippo
