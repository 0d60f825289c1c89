#pragma once

#include <array>
#include <compare>
#include <vector>

namespace mippo::bake {

/// The side of a cell, in points.
constexpr int kCellSize = 32;

/// A cell of a maze, or a step between cells. Rows count from the top, as they do in the source and in both baked
/// files.
struct Cell {
    int x = 0, y = 0;

    constexpr Cell operator+(Cell step) const { return {x + step.x, y + step.y}; }
    constexpr Cell operator-(Cell step) const { return {x - step.x, y - step.y}; }
    constexpr Cell operator*(int times) const { return {x * times, y * times}; }
    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the generated comparison with 0 for a pointer.
    constexpr auto operator<=>(const Cell&) const = default;
};

constexpr Cell kUp{0, -1}, kDown{0, 1}, kLeft{-1, 0}, kRight{1, 0};
inline constexpr std::array kSides{kDown, kUp, kLeft, kRight};

/// The cells of a rectangle, in reading order.
inline std::vector<Cell> cellsOf(Cell corner, int width, int height) {
    std::vector<Cell> cells;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) cells.push_back(corner + Cell{x, y});
    }
    return cells;
}

/// A cell and its eight neighbours.
inline std::vector<Cell> cellsAround(Cell centre) { return cellsOf(centre + kUp + kLeft, 3, 3); }

/// A value for each cell, and one for everything beyond the edges.
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int width, int height, T inside, T outside)
        : width_(width),
          height_(height),
          values_(static_cast<std::size_t>(width) * height, inside),
          outside_(outside) {}

    int width() const { return width_; }
    int height() const { return height_; }
    std::vector<Cell> cells() const { return cellsOf({}, width_, height_); }
    bool contains(Cell cell) const { return cell.x >= 0 && cell.x < width_ && cell.y >= 0 && cell.y < height_; }

    T operator[](Cell cell) const { return contains(cell) ? values_[cell.y * width_ + cell.x] : outside_; }
    /// Does nothing beyond the edges.
    void set(Cell cell, T value) {
        if (contains(cell)) values_[cell.y * width_ + cell.x] = value;
    }

private:
    int width_ = 0, height_ = 0;
    std::vector<T> values_;
    T outside_{};
};

}  // namespace mippo::bake
