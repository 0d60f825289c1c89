/*
 * Packs boxes by trying several room widths and keeping the arrangement with the smallest area.
 * For each width, fill places the boxes from tallest to shortest into a list of empty rectangles
 * that may overlap, and carve updates that list after each placement. Only sizes are read from the
 * input, and each box keeps its index.
 */
#include "bake/picture/Packing.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace mippo::bake {
namespace {

constexpr int kWidthsTried = 16;

int right(const Box& box) { return box.x + box.width; }
int bottom(const Box& box) { return box.y + box.height; }

bool overlap(const Box& a, const Box& b) {
    // The comparisons are strict, so boxes that merely share an edge do not overlap.
    return a.x < right(b) && b.x < right(a) && a.y < bottom(b) && b.y < bottom(a);
}

bool contains(const Box& outer, const Box& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && right(outer) >= right(inner) && bottom(outer) >= bottom(inner);
}

/// Keeps `gaps` the list of all the largest empty rectangles once `taken` is filled.
void carve(std::vector<Box>& gaps, const Box& taken) {
    std::vector<Box> pieces;
    std::erase_if(gaps, [&](const Box& gap) {
        if (!overlap(gap, taken)) return false;
        // Each piece spans the gap's full height or width, so pieces overlap. Taking 4 x 3 from
        // the corner of a 10 x 10 gap leaves 6 x 10 at the right and 10 x 7 below; the other two
        // are empty and are dropped.
        pieces.push_back({gap.x, gap.y, taken.x - gap.x, gap.height});
        pieces.push_back({gap.x, gap.y, gap.width, taken.y - gap.y});
        pieces.push_back({right(taken), gap.y, right(gap) - right(taken), gap.height});
        pieces.push_back({gap.x, bottom(taken), gap.width, bottom(gap) - bottom(taken)});
        return true;
    });
    std::erase_if(pieces, [](const Box& piece) { return piece.width <= 0 || piece.height <= 0; });
    // With the largest first, a piece is tested after any larger one that contains it, so only
    // maximal rectangles enter the list.
    std::ranges::stable_sort(pieces, std::greater{}, [](const Box& piece) { return piece.width * piece.height; });
    for (const Box& piece : pieces) {
        if (std::ranges::none_of(gaps, [&](const Box& gap) { return contains(gap, piece); })) gaps.push_back(piece);
    }
}

/// Puts each box, in the given order, as high and then as far left as it will go.
std::optional<Box> fill(std::vector<Box>& boxes, const std::vector<std::size_t>& order, const Box& room) {
    std::vector<Box> gaps{room};
    // Starting from 1 x 1 means that an empty list of boxes still gives a box with an area.
    Box bounds{0, 0, 1, 1};
    for (const std::size_t index : order) {
        Box& box = boxes[index];
        const Box* best = nullptr;
        for (const Box& gap : gaps) {
            if (gap.width < box.width || gap.height < box.height) continue;
            if (!best || std::tie(gap.y, gap.x) < std::tie(best->y, best->x)) best = &gap;
        }
        if (!best) return {};
        // The position is copied out before carving, which changes `gaps` and leaves `best`
        // dangling.
        box.x = best->x;
        box.y = best->y;
        carve(gaps, box);
        bounds = {0, 0, std::max(bounds.width, right(box)), std::max(bounds.height, bottom(box))};
    }
    return bounds;
}

}  // namespace

std::optional<Box> pack(std::vector<Box>& boxes, int maxSide) {
    std::vector<std::size_t> tallestFirst(boxes.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater{},
                             [&](std::size_t i) { return std::pair(boxes[i].height, boxes[i].width); });

    std::optional<Box> best;
    for (int step = kWidthsTried; step > 0; --step) {
        std::vector<Box> trial = boxes;
        // With a maxSide of 2048, the widths tried run from 2048 down to 128 in steps of 128, at
        // full height each time.
        const auto bounds = fill(trial, tallestFirst, {0, 0, maxSide * step / kWidthsTried, maxSide});
        // On equal areas the earlier, wider arrangement stays. `boxes` changes only on success, so
        // it is untouched if nothing fits.
        if (!bounds || (best && bounds->width * bounds->height >= best->width * best->height)) continue;
        best = bounds;
        boxes = std::move(trial);
    }
    return best;
}

}  // namespace mippo::bake
