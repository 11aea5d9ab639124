#pragma once

#include "pieces/LineClearer.h"

/// The column clearer, left behind by four in a row (on a hexagon board, four on a diagonal).
class VerticalPiece final : public LineClearer {
public:
    static inline Ref<VerticalPiece> mee;

    bool matchConditions(Cell root, const MatchLines& lines) override;
    bool performPower(Cell arrayRef) override;

    /// Clears the column above and below the cell.
    void doVerticalPower(Cell arrayRef);

private:
    void wake() override { mee = this; }
    bool mergesWith(const GamePiece& partner) const override;
    void clearCross(Cell centre) override;
    Routine convertToVertical(Cell root, float delay);
};
