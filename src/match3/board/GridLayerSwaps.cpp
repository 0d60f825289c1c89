// The player's drag, the swap with its combos, and the search for a possible move.

#include "engine/Engine.h"
#include "match3/board/GridLayer.h"
#include "services/Utils.h"

namespace mippo {
namespace {

// Turns a drag into a swap, judges the swap, and separately searches the board for a move that is
// still possible. followFinger calls swapCandies once the finger reaches a neighbouring cell. The
// tiles change places at once, and then a combo or a match schedules the first wave, while a
// fruitless player's swap is remembered in swapToUndo_ and schedules its own reversal. The search
// for moves changes nothing on the board.
constexpr float kSlideSeconds = 0.1f;
/// From a swap to its first wave, or to its being taken back.
constexpr float kVerdictSeconds = 0.5f;
constexpr int kSwapBackTag = 1;

struct Side {
    SearchDirection flag;
    Cell step;
    Neighbour neighbour;
};

// searchCandies tries the sides in this order, so the first entry wins when several neighbours
// fit.
constexpr Side kSides[] = {
    {kSearchBelow, {0, -1}, Neighbour::Below},
    {kSearchAbove, {0, 1}, Neighbour::Above},
    {kSearchRight, {1, 0}, Neighbour::Right},
    {kSearchLeft, {-1, 0}, Neighbour::Left},
};
constexpr int kAllSides = kSearchBelow | kSearchAbove | kSearchRight | kSearchLeft;

ComboCode comboOfColourBombWith(SpecialKind partner) {
    if (partner == SpecialKind::ColourBomb) return ComboCode::TwoColourBombs;
    if (partner == SpecialKind::Bomb) return ComboCode::ColourBombAndBomb;
    return isStripe(partner) ? ComboCode::ColourBombAndStripe : ComboCode::ColourBombAndPlain;
}

/// Marks the combo that the two tiles make on one of them; false when they make none.
bool pairUp(CandySprite& dragged, CandySprite& other) {
    // Relies on the order of SpecialKind: plain, stripes, bomb, colour bomb. The braces make
    // minmax return values, not references to kinds that change below.
    const auto [weaker, stronger] = std::minmax({dragged.kind, other.kind});
    if (stronger == SpecialKind::ColourBomb) {
        const bool draggedIsColourBomb = dragged.kind == SpecialKind::ColourBomb;
        CandySprite& colourBomb = draggedIsColourBomb ? dragged : other;
        // This hue decides which tiles the colour bomb will convert or strike.
        colourBomb.hue = (draggedIsColourBomb ? other : dragged).hue;
        colourBomb.combo = comboOfColourBombWith(weaker);
        return true;
    }
    if (weaker == SpecialKind::Plain) return false;

    dragged.combo = isStripe(stronger) ? ComboCode::TwoStripes
                    : isStripe(weaker) ? ComboCode::BombAndStripe
                                       : ComboCode::TwoBombs;
    // The combo on the dragged tile now stands for both, so the partner must not set off a blast
    // of its own.
    other.kind = SpecialKind::Plain;
    return true;
}

}  // namespace

void GridLayer::listenForSwaps() {
    const auto began = [this](const Touch& touch) {
        if (acceptsInput()) touchStart_ = cellUnder(touch.location);
        return true;
    };
    listenToTouches({.began = began, .moved = [this](const Touch& touch) { followFinger(touch.location); }});
}

Cell GridLayer::cellUnder(Vec2 location) const {
    const Vec2 inCells = toLocal(location) / static_cast<float>(cellSize_);
    // Rounds down, as a plain cast would turn -0.25 into 0 and count a touch left of the board as
    // column 0.
    return {static_cast<int>(std::floor(inCells.x)), static_cast<int>(std::floor(inCells.y))};
}

void GridLayer::followFinger(Vec2 location) {
    if (!acceptsInput() || !touchStart_) return;
    const Cell cell = cellUnder(location);
    // Forgetting the start limits a drag to one swap. If the swap is refused, the drag goes on.
    if (touchStart_->stepsTo(cell) == 1 && swapCandies(*touchStart_, cell, true)) touchStart_.reset();
}

bool GridLayer::swapCandies(Cell from, Cell to, bool byPlayer) {
    Utils::DebugFile("aaa swap: %d,%d end %d,%d", from.column, from.row, to.column, to.row);
    if (!tiles_.contains(from) || !tiles_.contains(to)) return false;
    // Left waiting, it would undo this swap's match, or start a second cascade beside this one's.
    if (byPlayer) takeSwapBack();

    // Has to follow takeSwapBack, whose nested swapCandies call empties this list and may change
    // which tiles lie in the two cells.
    movedCells_ = byPlayer ? std::vector{from, to} : std::vector<Cell>{};
    CandySprite* dragged = tiles_[from];
    CandySprite* other = tiles_[to];
    if (!dragged || !other) return true;
    slideInto(*dragged, to);
    slideInto(*other, from);

    // Taking a swap back must not mark a combo, so pairUp runs for the player's swaps only.
    const bool combo = byPlayer && pairUp(*dragged, *other);
    const bool match = !getAllMatches(false).empty();
    if (combo || match) {
        // Closed at once, so no second swap can slip in during the half second before the wave. A
        // fruitless swap leaves input open.
        acceptingInput_ = false;
        cascadeMultiplier_ = 1;
        later(kVerdictSeconds, [this] { getAllMatches(true); });
    } else if (byPlayer) {
        swapToUndo_ = {from, to};
        later(kVerdictSeconds, [this] { takeSwapBack(); })->tag = kSwapBackTag;
    }
    Utils::playSound("sfx_swap_candies.mp3");
    return true;
}

void GridLayer::slideInto(CandySprite& tile, Cell cell) {
    tiles_[cell] = &tile;
    tile.cell = cell;
    tile.travel(moveTo(kSlideSeconds, centreOf(cell)));
}

void GridLayer::takeSwapBack() {
    stopActions(kSwapBackTag);
    // The exchange clears the pending swap before the call, so it is taken back just once.
    // Swapping the same two cells again restores them, and passing false keeps that from
    // scheduling another reversal.
    if (const auto swap = std::exchange(swapToUndo_, std::nullopt)) swapCandies(swap->first, swap->second, false);
}

bool GridLayer::movesAvailable() const {
    return stopping_ || std::ranges::any_of(cells_, [this](Cell cell) {
               return hasComboMove(cell) || canCompleteTriple(cell, kAcross) || canCompleteTriple(cell, kUp);
           });
}

bool GridLayer::hasComboMove(Cell cell) const {
    const CandySprite* tile = tiles_[cell];
    if (!tile || tile->kind == SpecialKind::Plain) return false;
    const auto isBeside = [&](SpecialKind kind) { return searchCandies(cell, {}, kind, kAllSides) != Neighbour::None; };
    // A colour bomb counts without a look at its neighbours, because pairUp accepts any partner
    // for it.
    return tile->kind == SpecialKind::ColourBomb || isBeside(SpecialKind::HorizontalStripe) ||
           isBeside(SpecialKind::VerticalStripe) || isBeside(SpecialKind::Bomb);
}

// Two of the three share a hue, and a neighbour of the odd one, from outside the three, has it too.
bool GridLayer::canCompleteTriple(Cell start, Cell step) const {
    Tiles triple;
    appendLine(triple, start, step, 3);
    // Also rejects triples that reach over the edge, as appendLine lists null for those cells.
    if (std::ranges::count(triple, nullptr) > 0) return false;

    const bool across = step == kAcross;
    const int sideways = across ? kSearchBelow | kSearchAbove : kSearchLeft | kSearchRight;
    // Leaves out the direction back into the triple, where the search would find one of the
    // matching pair. With hues 2, 2, 5 across, the 5 looks below, above and right for a 2; with 2,
    // 5, 2 only below and above.
    const int outwards[] = {across ? kSearchLeft : kSearchBelow, 0, across ? kSearchRight : kSearchAbove};
    for (std::size_t odd = 0; odd < 3; ++odd) {
        const int hue = triple[(odd + 1) % 3]->hue;
        if (hue != triple[(odd + 2) % 3]->hue || hue == triple[odd]->hue) continue;
        return searchCandies(triple[odd]->cell, hue, {}, sideways | outwards[odd]) != Neighbour::None;
    }
    return false;
}

Neighbour GridLayer::searchCandies(Cell cell, std::optional<int> hue, std::optional<SpecialKind> kind,
                                   int directions) const {
    for (const Side& side : kSides) {
        const CandySprite* tile = (directions & side.flag) != 0 ? tileAt(cell + side.step) : nullptr;
        // Either criterion is enough. One left empty equals no tile's value and so drops out.
        if (tile && (tile->hue == hue || tile->kind == kind)) return side.neighbour;
    }
    return Neighbour::None;
}

}  // namespace mippo
