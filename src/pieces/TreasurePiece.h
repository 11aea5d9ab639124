#pragma once

#include "board/Board.h"
#include "board/PieceDefinition.h"

/// The treasure, which enters with the new pieces and must be brought down to a goal cell.
/// The goal tracker says when one may enter and collects it; this kind keeps the tracker's list and plays the farewell.
class TreasurePiece final : public PieceDefinition {
public:
    bool matchConditions(Cell, const MatchLines&) override { return false; }
    void onPieceCreated(GamePiece& gp) override;
    void onPieceDestroyed(GamePiece& gp) override;
    PieceDefinition* chanceToSpawnThis(Cell cell) override;
    int skinToUseDuringSpawn(Cell cell) override;

    /// Counts a treasure that a power takes. Nothing happens for another piece, or for one counted already.
    static void collect(const PiecePtr& piece);

private:
    static WinningConditions& wc() { return Board::wc(); }
};
