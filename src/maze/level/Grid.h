#pragma once

#include <cstdlib>

// Cells of a maze, and the one walk along a line of them that every wall test uses.
namespace mippo {

/// Columns count from the left and rows from the bottom.
struct GridCell {
    int x = 0;
    int y = 0;

    constexpr GridCell operator+(GridCell step) const { return {x + step.x, y + step.y}; }
    constexpr GridCell operator*(int times) const { return {x * times, y * times}; }
    constexpr bool operator==(const GridCell&) const = default;
};

inline constexpr GridCell kStepLeft{-1, 0}, kStepRight{1, 0}, kStepDown{0, -1}, kStepUp{0, 1};

/// Visits the cells from one to the other, both included, never stepping diagonally; on a tie it steps along y.
/// Ends early, and returns true, at the first cell for which `stopsAt` does.
template <class Test>
bool walkLine(GridCell from, GridCell to, Test stopsAt) {
    const int dx = std::abs(to.x - from.x);
    const int dy = std::abs(to.y - from.y);
    const GridCell step{to.x > from.x ? 1 : -1, to.y > from.y ? 1 : -1};
    int error = dx - dy;
    for (int left = dx + dy + 1; left > 0; --left) {
        if (stopsAt(from)) return true;
        if (error > 0) {
            from.x += step.x;
            error -= 2 * dy;
        } else {
            from.y += step.y;
            error += 2 * dx;
        }
    }
    return false;
}

}  // namespace mippo
