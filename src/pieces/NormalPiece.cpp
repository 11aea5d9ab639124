#include "pieces/NormalPiece.h"

#include <exception>

#include "board/GameManager.h"
#include "platform/Log.h"

bool NormalPiece::matchConditions(Cell root, const MatchLines& lines) {
    if (linesOf(shortestLine, lines).empty()) return false;

    Board& cell = gm().board[root];
    try {
        if (!mergeFruit(root))
            cell.destroyBox();
        else if (cell.isFilled())
            gm().MakeitActive(root);  // the upgraded fruit may complete a line of its own
    } catch (const std::exception& failure) {
        // Left to itself it would end the match loop, and with that the level.
        Log::error("exceptions.. {}", failure.what());
    }
    return true;
}
