#pragma once

#include "board/Board.h"
#include "board/PieceDefinition.h"

/// A coloured piece that loses the level unless it is cleared in time: the countdown and the climbing characters.
/// Lines run through it like through any piece of its colour, but no shape makes one and it has no power.
class HazardPiece : public PieceDefinition {
public:
    bool matchConditions(Cell, const MatchLines&) final { return false; }
    void onPlayerClick(Board& board) final;

protected:
    static WinningConditions& wc() { return Board::wc(); }
    static bool isInTopRow(const Board& board);
    void loseLevel(float delay);
};
