#pragma once

#include "pieces/ShapedPiece.h"

/// The six-line piece, whose wave empties the whole board. Only a level can place one:
/// a line of six is this kind's match, but what it leaves behind is a colour clearer.
class SpecialSix final : public ShapedPiece {
public:
    static inline Ref<SpecialSix> mee;

    bool matchConditions(Cell root, const MatchLines& lines) override;
    bool performPower(Cell arrayRef) override;
    using PieceDefinition::powerMatched;
    bool powerMatched(Cell posA, Cell posB, bool execute, PieceDefinition& thisPd, PieceDefinition& otherPd) override;

    void doPower6Match(Cell pos);
    Routine doPower6Merge(Cell from, Cell to);

private:
    void wake() override { mee = this; }
};
