#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "board/Cell.h"

/// One value for each cell of a board, addressed as `grid[x][y]` or `grid[cell]`.
/// Iteration goes column by column, each from the bottom up: the order of every whole-board scan.
template <class T>
class Grid final {
public:
    Grid() = default;
    Grid(int width, int height) : Grid(width, height, [](Cell) { return T{}; }) {}

    /// Fills the grid with `make(cell)`. The values keep their addresses for as long as the grid lives.
    template <class Make>
    Grid(int width, int height, Make make) : columns(width), rows(height) {
        values.reserve(indexOf({width, 0}));
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y) values.push_back(make(Cell{x, y}));
    }

    int width() const { return columns; }
    int height() const { return rows; }
    bool contains(Cell cell) const { return cell.x >= 0 && cell.x < columns && cell.y >= 0 && cell.y < rows; }

    T& operator[](Cell cell) { return values[indexOf(cell)]; }
    const T& operator[](Cell cell) const { return values[indexOf(cell)]; }
    std::span<T> operator[](int x) { return std::span(values).subspan(indexOf({x, 0}), indexOf({0, rows})); }

    auto begin() { return values.begin(); }
    auto end() { return values.end(); }
    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }

private:
    std::size_t indexOf(Cell cell) const { return static_cast<std::size_t>(cell.x) * rows + cell.y; }

    int columns = 0;
    int rows = 0;
    std::vector<T> values;
};
