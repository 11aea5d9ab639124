#pragma once

#include "pieces/HazardPiece.h"

/// The older character, which never climbs: it loses the level a second after it is found in the top row.
class SpecialCharPiece final : public HazardPiece {
public:
    static inline bool MovedBySpecialChar = false;
    static inline bool switchChar = false;
    static inline bool Charcheckgotofail = true;

    void onBoardStabilize(Board& board) override;

    void checkTocallFail();
};
