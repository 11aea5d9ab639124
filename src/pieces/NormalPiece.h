#pragma once

#include "pieces/ShapedPiece.h"

/// The ordinary coloured piece. A line of three satisfies it; it has no power and starts no merge.
class NormalPiece final : public ShapedPiece {
public:
    bool matchConditions(Cell root, const MatchLines& lines) override;
};
