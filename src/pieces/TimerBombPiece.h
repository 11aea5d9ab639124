#pragma once

#include "pieces/HazardPiece.h"

/// The countdown piece: its number drops by one with every move, and at zero the level is over.
/// The number lives on the piece's tracker, so it falls with the piece.
class TimerBombPiece final : public HazardPiece {
public:
    static inline bool TimerStop = false;  ///< A countdown has run out; no further move is allowed.

    void onGameStart(Board& board) override;
    void onPieceCreated(GamePiece& gp) override;
    void onPieceDestroyed(GamePiece& gp) override;
    void onBoardStabilize(Board& board) override;

    void checkTocallFail(Board& board);

private:
    static void showCounter(GamePiece& piece);
    Routine endLevel();
};
