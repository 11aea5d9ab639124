#pragma once

#include "pieces/ShapedPiece.h"

/// The bomb, left behind where two lines cross. It blasts its neighbours; merged with a line clearer it clears a
/// cross three cells wide, and merged with another bomb it blasts twice.
class BombPiece final : public ShapedPiece {
public:
    static inline Ref<BombPiece> mee;

    static constexpr int smallBlast = 1;  ///< Radii, in cells.
    static constexpr int bigBlast = 2;

    bool matchConditions(Cell root, const MatchLines& lines) override;
    bool performPower(Cell arrayRef) override;
    using PieceDefinition::powerMatched;
    bool powerMatched(Cell posA, Cell posB, bool execute, GamePiece& thisGp, GamePiece& otherGp) override;

    /// Clears the cells around `arrayRef`, but not that cell, and no colour clearer.
    void doBombPower(Cell arrayRef, int radius);
    /// Sweeps that travel outward from `posB` cell by cell. A line beside the board is skipped.
    void doVertilcePower(Cell posB);
    void doHorizontalPower(Cell posB);

    // The grid power: three columns, three rows, or a colour turned into bombs.
    void VerticleBomb(Cell posA, Cell posB);
    void HorizontalBomb(Cell posA, Cell posB);
    void ZovBombFive(Cell posA, Cell posB);

    /// The two halves of the wide cross. A booster has no pieces to merge, and sweeps at once.
    Routine doPowerMergeXV(Cell posA, Cell posB, bool isBooster);
    Routine doPowerMergeXH(Cell posA, Cell posB, bool isBooster);
    Routine doPowerMergeXX(Cell posA, Cell posB, int radius, PiecePtr thisGp, PiecePtr otherGp);
    /// A lighter merge with a line clearer: one blast and a thin cross.
    Routine doPowerMergeX(Cell posA, Cell posB, int radius);

private:
    void wake() override { mee = this; }
    Routine convertToBomb(Cell root, float delay);
    Routine sweepThreeLines(Cell posA, Cell posB, bool isBooster, Cell sideStep, void (BombPiece::*sweepLine)(Cell));
};
