#pragma once

#include "board/BoardTypes.h"
#include "board/Cell.h"

/// How a power clears the cells from its own to the edge of the board.
struct Sweep {
    /// What becomes of the specials in its way. All but the first spare colour clearers.
    /// A special that the sweep does not fire at once still fires when its cell is cleared.
    enum Meets {
        AllAlike,
        SparingColourClearers,
        FiringBombs,
        FiringBombsAndRows,     ///< Bombs and row clearers.
        FiringBombsAndColumns,  ///< Bombs and column clearers.
    };

    Meets meets;
    int points;         ///< For each cell.
    float stagger = 0;  ///< Seconds from one cell to the next; without it the line goes in one frame.

    /// Sweeps one way and shows no beam. None of these clear the cell `from` itself.
    void toward(Cell from, BoardDirection direction) const;
    void column(Cell from) const;
    void row(Cell from) const;
    /// The two diagonals of a hexagon board, which spare nothing.
    void diagonals(Cell from) const;
    /// The row, or on a hexagon board the diagonals that stand in for it.
    void across(Cell from) const;
};

/// The whole-board wave: the centre's piece goes without firing, then the board empties in diamond rings around it.
void destroyInRings(Cell centre, int points);
