#pragma once

#include "pieces/LineClearer.h"

/// The row clearer, left behind by four in a column. A hexagon board has no rows, so there it clears both diagonals.
class HorizontalPiece final : public LineClearer {
public:
    static inline Ref<HorizontalPiece> mee;

    bool matchConditions(Cell root, const MatchLines& lines) override;
    bool performPower(Cell arrayRef) override;

    /// Clears the row on both sides of the cell.
    void doHorizontalPower(Cell arrayRef);

private:
    void wake() override { mee = this; }
    bool mergesWith(const GamePiece& partner) const override;
    void clearCross(Cell centre) override;
    Routine convertToHorizontal(Cell root, float delay);
};
