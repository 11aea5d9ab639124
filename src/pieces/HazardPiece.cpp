/*
 * A click makes a hazard ordinary and destructible, while two helpers let derived kinds recognise
 * the top row and lose the level.
 */
#include "pieces/HazardPiece.h"

#include "board/GameManager.h"
#include "goals/WinningConditions.h"

void HazardPiece::onPlayerClick(Board& board) {
    board.pd()->isSpecial = false;
    board.pd()->isDestructible = true;
}

bool HazardPiece::isInTopRow(const Board& board) {
    return board.arrayRef.y == gm().boardHeight - 1;
}

void HazardPiece::loseLevel(float delay) {
    startRoutine(wc().gameOver(/*isOverd=*/true, delay));
}
