#pragma once

#include "board/Cell.h"

class GameManager;
class WinningConditions;

/// Tells every cell's piece kind and panel kind about each moment of a game, column by column,
/// and keeps the flags that say how far the board is from being settled.
class KelmRelay final {
public:
    static inline bool isStabled = false;               ///< Set by a settled board, cleared by the next move.
    static inline bool CanCheckPossibleMatches = true;  ///< Clear from a match until its pieces have all landed.

    static GameManager& gm();
    static WinningConditions& wc();

    static void onGameStart();
    static void onPlayerMove();
    static void onBoardStabilize();
    static void onComboEnd();
    static void onPieceClick(Cell cell);
    static void onPanelClick(Cell cell);
    static int onScoreIssue(int scoreGain) { return scoreGain; }

    // Moments that no kind listens to yet.
    static void onPreGameStart() {}
    static void onCombo() {}
    static void onNoMoreMoves() {}
    static void onBoardReset() {}
};
