#include "pieces/NormalPiece.h"

#include "board/GameManager.h"

bool NormalPiece::matchConditions(Cell root, const MatchLines& lines) {
    if (linesOf(shortestLine, lines).empty()) return false;

    Board& cell = gm().board[root];
    if (!mergeFruit(root))
        cell.destroyBox();
    else if (cell.isFilled())
        gm().MakeitActive(root);  // the upgraded fruit may complete a line of its own
    return true;
}
