#pragma once

#include "pieces/HazardPiece.h"

/// The climbing character. It goes up a row after every matching move and must be caught, by clearing its cell,
/// before it gets away over the top row. All characters on a board share the three flags.
class Zov_charpiece final : public HazardPiece {
public:
    static inline bool switchChar = false;        ///< A matching move was made: time to climb.
    static inline bool Charcheckgotofail = true;  ///< An escape loses the level.
    static inline bool ReadyForDie = false;       ///< A character in the top row has had its one move of grace.

    void onPieceCreated(GamePiece& gp) override;
    void onPieceDestroyed(GamePiece& gp) override;
    void onBoardStabilize(Board& board) override;

    /// The escape.
    void checkTocallFail(Board& board);

private:
    static void climb(Board& board);
    void tryToEscape(Board& board);
    /// While one character is still at large, a catch brings this one on top of the newcomer that the board places.
    void callCompanion();
};
