#pragma once

#include "pieces/ShapedPiece.h"

/// What the row clearer and the column clearer share: a line of four makes one, and two of them merge into a cross.
class LineClearer : public ShapedPiece {
public:
    using PieceDefinition::powerMatched;
    bool powerMatched(Cell posA, Cell posB, bool execute, GamePiece& thisGp, GamePiece& otherGp) final;

    /// Both pieces go without firing, and a cross is cleared through `posB`.
    Routine doPowerMergeHV(Cell posA, Cell posB);

protected:
    static constexpr int lineLength = 4;

private:
    virtual bool mergesWith(const GamePiece& partner) const = 0;
    virtual void clearCross(Cell centre) = 0;
};
