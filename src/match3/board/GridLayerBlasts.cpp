// What special tiles and their combos take with them.

#include <algorithm>

#include "match3/board/GridLayer.h"
#include "match3/board/Wave.h"
#include "services/Utils.h"

namespace mippo {
namespace {

// Works out which other tiles go when special tiles and combos go off, and starts their pictures
// and sounds. startCombo takes a tile that a swap has marked with a combo, rewrites the kind or
// combo of the tiles involved and returns them. spreadBlasts starts from the tiles a wave already
// holds and lets each one offer its targets to the wave, according to its kind and combo.
// Conversions therefore have to be finished before the spreading reads those two fields.
bool blastsRow(const CandySprite& tile) {
    return tile.kind == SpecialKind::HorizontalStripe || tile.combo == ComboCode::RowBlast ||
           tile.combo == ComboCode::CrossBlast;
}

bool blastsColumn(const CandySprite& tile) {
    return tile.kind == SpecialKind::VerticalStripe || tile.combo == ComboCode::ColumnBlast ||
           tile.combo == ComboCode::CrossBlast;
}

/// Turns a tile into what a colour bomb's combo makes of it. It keeps its picture.
void convert(CandySprite& tile, ComboCode combo) {
    // The colour bomb that began the combo has taken its partner's hue, so it is converted along
    // with the others and loses its own kind. Otherwise it would fire its bolts as well.
    tile.kind = combo == ComboCode::ColourBombAndBomb ? SpecialKind::Bomb : SpecialKind::Plain;
    if (combo == ComboCode::ColourBombAndStripe) {
        tile.combo = Utils::randVal(1, 100) <= 50 ? ComboCode::ColumnBlast : ComboCode::RowBlast;
        Utils::DebugFile("aaa added");
    }
    // Two colour bombs convert tiles whatever their hue, so a tile without one can turn up here.
    if (tile.hue == kNoHue) tile.hue = 1;
}

}  // namespace

Tiles GridLayer::startCombo(CandySprite& tile) {
    switch (tile.combo) {
        case ComboCode::BombAndStripe: return markWideCross(tile.cell);
        case ComboCode::TwoStripes: tile.combo = ComboCode::CrossBlast; return {&tile};
        case ComboCode::TwoBombs:
        case ComboCode::ColourBombAndPlain: return {&tile};
        case ComboCode::ColourBombAndStripe:
        case ComboCode::ColourBombAndBomb:
        // Both arguments go by value, because the loop in convertTiles may rewrite this very tile.
        case ComboCode::TwoColourBombs: return convertTiles(tile.combo, tile.hue);
        default: return {};
    }
}

// The first tile of each of three rows and three columns carries that line's blast. Next to the bottom-left
// corner, its tile starts both a row and a column.
Tiles GridLayer::markWideCross(Cell centre) {
    Tiles carriers;
    const auto mark = [&](Cell cell, ComboCode blast) {
        CandySprite* tile = tileAt(cell);
        if (!tile) return;
        // With the centre at 1,1, offset -1 marks cell 0,0 first for row 0 and then for column 0.
        // The second visit must not list the tile again, only widen its blast to both lines.
        if (std::ranges::count(carriers, tile)) {
            tile->combo = ComboCode::CrossBlast;
            return;
        }
        tile->combo = blast;
        carriers.push_back(tile);
    };
    for (int offset = -1; offset <= 1; ++offset) {
        mark({0, centre.row + offset}, ComboCode::RowBlast);
        mark({centre.column + offset, 0}, ComboCode::ColumnBlast);
    }
    return carriers;
}

Tiles GridLayer::convertTiles(ComboCode combo, int hue) {
    Tiles converted;
    for (const Cell cell : cells_) {
        CandySprite* tile = tiles_[cell];
        if (!tile) continue;
        Utils::DebugFile("aaa combo %d,%d color %d found %d combo %d", cell.column, cell.row, hue, tile->hue,
                         static_cast<int>(combo));
        if (combo != ComboCode::TwoColourBombs && tile->hue != hue) continue;
        convert(*tile, combo);
        converted.push_back(tile);
    }
    return converted;
}

void GridLayer::spreadBlasts(Wave& wave) {
    wave.unspent = wave.tiles;
    while (!wave.unspent.empty()) {
        // Refers to the sprite and not to the list's slot, so it stays valid after the pop and
        // when the list grows.
        const CandySprite& tile = *wave.unspent.back();
        wave.unspent.pop_back();
        Utils::DebugFile("aaa special explosions %d,%d special %d combo %d", tile.cell.column, tile.cell.row,
                         static_cast<int>(tile.kind), static_cast<int>(tile.combo));
        // These tests are not exclusive: a horizontal stripe that carries ColumnBlast clears both
        // its row and its column.
        if (blastsRow(tile)) blastLine(wave, tile, kAcross);
        if (blastsColumn(tile)) blastLine(wave, tile, kUp);
        if (tile.kind == SpecialKind::Bomb) blastSquare(wave, tile);
        if (tile.kind == SpecialKind::ColourBomb) blastHue(wave, tile);
    }
}

void GridLayer::blastLine(Wave& wave, const CandySprite& source, Cell step) {
    const bool isRow = step == kAcross;
    Utils::DebugFile("aaa %s %d,%d combo %d", isRow ? "hstripe" : "vstripe", source.cell.column, source.cell.row,
                     static_cast<int>(source.combo));
    for (const int direction : {1, -1}) {
        addAnim(isRow ? BlastType::RowRay : BlastType::ColumnRay, source.cell, {}, 1, 0, direction);
    }
    const Cell first = isRow ? Cell{0, source.cell.row} : Cell{source.cell.column, 0};
    for (Cell cell = first; tiles_.contains(cell); cell = cell + step) {
        if (wave.catchTile(tiles_[cell], source.hue)) {
            // Keeps pace with the ray: for a source in column 5, the tile in column 2 waits 3 *
            // kRaySecondsPerCell.
            tiles_[cell]->explodeDelay = static_cast<float>(cell.stepsTo(source.cell)) * kRaySecondsPerCell;
        }
    }
    wave.sounds |= Wave::kStripe;
}

void GridLayer::blastSquare(Wave& wave, const CandySprite& source) {
    const bool isPair = source.combo == ComboCode::TwoBombs;
    // A single bomb covers 3 by 3 cells and a pair 5 by 5. Near an edge part of that lies off the
    // board, hence tileAt below.
    const int radius = isPair ? 2 : 1;
    addAnim(BlastType::Bomb, source.cell, {}, static_cast<float>(radius), 0, 1);
    for (int up = -radius; up <= radius; ++up) {
        for (int across = -radius; across <= radius; ++across) {
            wave.catchTile(tileAt(source.cell + Cell{across, up}), source.hue);
        }
    }
    wave.sounds |= isPair ? Wave::kBigBomb : Wave::kBomb;
}

void GridLayer::blastHue(Wave& wave, const CandySprite& source) {
    for (const Cell cell : cells_) {
        CandySprite* tile = tiles_[cell];
        // The source has the hue too, and would get a bolt of no length.
        if (!tile || tile == &source || tile->hue != source.hue) continue;
        Utils::DebugFile("aaa cbomb check %d,%d: c%d f%d dist %.2f", cell.column, cell.row, source.hue, tile->hue,
                         centreOf(cell).distanceTo(centreOf(source.cell)) / static_cast<float>(cellSize_));
        addAnim(boltOf(source.hue), source.cell, cell, 1, 0, 0);
        wave.catchTile(tile, source.hue);
    }
    wave.sounds |= Wave::kColourBomb;
}

}  // namespace mippo
