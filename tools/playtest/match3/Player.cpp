/*
 * Chooses a swap by playing each possible one out on a copy of the board. `bestSwap` makes a new
 * `Foresight` for every pair of neighbours, and `worthOf` swaps the pieces, then alternates
 * `findMatches`, which fills `doomed_`, with `collapse`, which empties it, until nothing matches.
 * Worth builds up in `worth_` along the way. `dragSwap` carries out a swap as a touch.
 */
#include "playtest/match3/Player.h"

namespace mippo::playtest {
namespace {

// Worth is counted in tiles of a first wave. These are a player's rules of thumb.
constexpr double kWorthOfCombo = 25;
constexpr double kWorthOfNewColourBomb = 14;
constexpr double kWorthOfNewSpecial = 6;
/// Each tile that falls may land in a match that cannot be foreseen.
constexpr double kWorthOfFallingTile = 0.2;

struct Piece {
    /// `kNoHue` for a colour bomb, and for a tile that is yet to fall in.
    int hue = kNoHue;
    SpecialKind kind = SpecialKind::Plain;
};

/// A copy of the board in the player's head, on which a swap is played out.
class Foresight {
public:
    explicit Foresight(const GridLayer& board) : board_(board), pieces_(board.columns(), board.rows()) {
        // Reads a tile from every listed cell, so the board must have no gaps at this point.
        for (const Cell cell : board.cells()) pieces_[cell] = {board.tileAt(cell)->hue, board.tileAt(cell)->kind};
    }

    // Changes the pieces and adds to `worth_`, so each `Foresight` is good for one swap only.
    double worthOf(Swap swap) {
        std::swap(pieces_[swap.from], pieces_[swap.to]);
        const auto [weaker, stronger] = std::minmax({pieces_[swap.from].kind, pieces_[swap.to].kind});
        // Both pieces are special. Their joint effect is not played out but given a fixed worth.
        if (weaker != SpecialKind::Plain) return kWorthOfCombo;
        if (stronger == SpecialKind::ColourBomb) {
            // The colour bomb has `kNoHue`, which must be lower than any real hue for `max` to
            // pick that of the other piece.
            doomHue(std::max(pieces_[swap.from].hue, pieces_[swap.to].hue));
            doomed_.push_back(pieces_[swap.from].kind == stronger ? swap.from : swap.to);
        }
        for (int wave = 1; findMatches(); ++wave) {
            // Later waves count for more: 3 tiles and then 4 give 1 × 3 + 2 × 4 = 11, before any
            // extras. The loop must end, because each wave removes pieces and those that fall in
            // from above have no hue.
            worth_ += wave * static_cast<double>(doomed_.size());
            collapse();
        }
        return worth_;
    }

private:
    int hueAt(Cell cell) const { return pieces_.contains(cell) ? pieces_[cell].hue : kNoHue; }
    bool isDoomed(Cell cell) const { return std::ranges::count(doomed_, cell) > 0; }

    void doom(Cell cell) {
        // Besides cells off the board, this stops the recursion when two special pieces lie in
        // each other's reach.
        if (!pieces_.contains(cell) || isDoomed(cell)) return;
        doomed_.push_back(cell);
        const SpecialKind kind = pieces_[cell].kind;
        for (const Cell other : board_.cells()) {
            const Cell away = other - cell;
            const bool near = std::abs(away.column) <= 1 && std::abs(away.row) <= 1;
            if ((kind == SpecialKind::HorizontalStripe && away.row == 0) ||
                (kind == SpecialKind::VerticalStripe && away.column == 0) || (kind == SpecialKind::Bomb && near)) {
                doom(other);
            }
        }
    }

    void doomHue(int hue) {
        for (const Cell cell : board_.cells()) {
            if (hueAt(cell) == hue) doom(cell);
        }
    }

    void doomRunFrom(Cell start, Cell step) {
        // Goes on only from the first cell of a run, so that a run of five earns its bonus once
        // and not again from its later cells.
        if (hueAt(start - step) == hueAt(start)) return;
        int length = 1;
        while (hueAt(start + step * length) == hueAt(start)) ++length;
        if (length < 3) return;
        for (int k = 0; k < length; ++k) doom(start + step * k);
        if (length > 3) worth_ += length == 4 ? kWorthOfNewSpecial : kWorthOfNewColourBomb;
    }

    bool findMatches() {
        for (const Cell cell : board_.cells()) {
            // Must come before the runs are followed: `hueAt` gives `kNoHue` beyond the edge too,
            // so a run of it would never end.
            if (hueAt(cell) == kNoHue) continue;
            doomRunFrom(cell, kAcross);
            doomRunFrom(cell, kUp);
            // Four of one hue in a square match as well, though they add no bonus.
            const Cell square[] = {cell, cell + kAcross, cell + kUp, cell + kAcross + kUp};
            if (std::ranges::all_of(square, [&](Cell corner) { return hueAt(corner) == hueAt(cell); })) {
                for (const Cell corner : square) doom(corner);
            }
        }
        return !doomed_.empty();
    }

    void collapse() {
        // From the top down, so that the cells still to be emptied stay where they are.
        std::ranges::sort(doomed_, std::greater{}, &Cell::row);
        // Taken by value, as the inner loop moves it up the column. In a column of 8, emptying row
        // 5 touches rows 5, 6 and 7 and adds 3 × 0.2 = 0.6.
        for (Cell cell : doomed_) {
            for (; pieces_.contains(cell); ++cell.row) {
                pieces_[cell] = pieces_.contains(cell + kUp) ? pieces_[cell + kUp] : Piece{};
                worth_ += kWorthOfFallingTile;
            }
        }
        doomed_.clear();
    }

    const GridLayer& board_;
    CellTable<Piece> pieces_;
    std::vector<Cell> doomed_;
    double worth_ = 0;
};

}  // namespace

std::optional<Swap> bestSwap(const GridLayer& board) {
    std::optional<Swap> best;
    double bestWorth = 0;
    for (const Cell cell : board.cells()) {
        // Looking only across and up is enough to meet each pair of neighbours once.
        for (const Swap swap : {Swap{cell, cell + kAcross}, Swap{cell, cell + kUp}}) {
            const double worth = board.tileAt(swap.to) ? Foresight(board).worthOf(swap) : 0;
            // Starting from 0, this passes over swaps that match nothing, so the result is empty
            // when no swap helps. Among equals the first one found stays.
            if (worth > bestWorth) {
                best = swap;
                bestWorth = worth;
            }
        }
    }
    return best;
}

void dragSwap(Driver& driver, const GridLayer& board, Swap swap, float seconds) {
    driver.drag(seconds, {board.toWorld(board.centreOf(swap.from)), board.toWorld(board.centreOf(swap.to))});
}

}  // namespace mippo::playtest
