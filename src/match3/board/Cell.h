#pragma once

#include <algorithm>
#include <vector>

namespace mippo {

/// A place on the match-three board, or a step across it. Column 0 is the left one and row 0 the bottom one.
struct Cell {
    int column = 0;
    int row = 0;

    constexpr Cell operator+(Cell step) const { return {column + step.column, row + step.row}; }
    constexpr Cell operator-(Cell step) const { return {column - step.column, row - step.row}; }
    constexpr Cell operator*(int times) const { return {column * times, row * times}; }
    constexpr bool operator==(const Cell&) const = default;

    /// How many steps along rows and columns lead there: 1 for a neighbour.
    int stepsTo(Cell other) const { return std::abs(other.column - column) + std::abs(other.row - row); }
};

inline constexpr Cell kAcross{1, 0};
inline constexpr Cell kUp{0, 1};

/// A value for each cell of a board.
template <class T>
class CellTable {
public:
    CellTable() = default;
    CellTable(int columns, int rows, const T& value = {})
        : columns_(columns), rows_(rows), values_(static_cast<std::size_t>(columns * rows), value) {}

    bool contains(Cell cell) const {
        return cell.column >= 0 && cell.column < columns_ && cell.row >= 0 && cell.row < rows_;
    }
    T& operator[](Cell cell) { return values_[indexOf(cell)]; }
    const T& operator[](Cell cell) const { return values_[indexOf(cell)]; }
    void fill(const T& value) { std::ranges::fill(values_, value); }

private:
    std::size_t indexOf(Cell cell) const { return static_cast<std::size_t>(cell.row) * columns_ + cell.column; }

    int columns_ = 0;
    int rows_ = 0;
    std::vector<T> values_;
};

}  // namespace mippo
