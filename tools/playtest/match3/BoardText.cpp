/*
 * Turns text into tiles and back. `layOut` fills a board row by row through `makeTile`, and
 * `tileText` writes a tile using the same marks.
 */
#include "playtest/match3/BoardText.h"

#include <sstream>

namespace mippo::playtest {
namespace {

/// By `SpecialKind`.
constexpr std::string_view kMarks = " -|*";

Ref<CandySprite> makeTile(const std::string& word, Cell cell) {
    // Hue 5 where column and row add up to an even number, otherwise 6.
    if (word == ".") return CandySprite::createCandy(5 + (cell.column + cell.row) % 2, SpecialKind::Plain);
    if (word == "@") return CandySprite::createCandy(kNoHue, SpecialKind::ColourBomb);
    // The mark's place in `kMarks` is the kind's number: `3|` gives 2. A hue with no mark is kind
    // 0, plain.
    const std::size_t kind = word.size() > 1 ? kMarks.find(word[1]) : 0;
    return CandySprite::createCandy(word[0] - '0', static_cast<SpecialKind>(kind));
}

}  // namespace

void layOut(GridLayer& board, const BoardText& text) {
    board.removeAllCandies();
    for (int row = 0; row < board.rows(); ++row) {
        // Board rows count from the bottom, so the last line of text is row 0. Rows above the text
        // read from an empty stream.
        std::istringstream words(row < std::ssize(text) ? text.rbegin()[row] : "");
        for (Cell cell{0, row}; cell.column < board.columns(); ++cell.column) {
            // When the words run out, the read fails and leaves this default in place.
            std::string word = ".";
            words >> word;
            board.addCandy(makeTile(word, cell), cell);
        }
    }
}

std::string tileText(const CandySprite& tile) {
    if (tile.kind == SpecialKind::ColourBomb) return "@";
    const std::string hue = std::to_string(tile.hue);
    return tile.kind == SpecialKind::Plain ? hue : hue + kMarks[static_cast<std::size_t>(tile.kind)];
}

}  // namespace mippo::playtest
