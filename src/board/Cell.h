#pragma once

/// A place on the board: x is the column from the left, y the row from the bottom.
struct Cell {
    int x = 0;
    int y = 0;

    friend bool operator==(Cell, Cell) = default;
};
