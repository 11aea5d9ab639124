/*
 * Starts a delayed check whenever the board settles with the character in the top row, and that
 * check loses the level.
 */
#include "pieces/SpecialCharPiece.h"

#include "board/GameManager.h"
#include "metagame/onMouseDownFun.h"
#include "platform/Log.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float escapeDelay = 1;

}  // namespace

void SpecialCharPiece::onBoardStabilize(Board& board) {
    Log::info("OnBoard stabilize SpecialChar piece {} {}", board.arrayRef.y, gm().boardHeight - 1);
    if (isInTopRow(board)) callAfter(escapeDelay, &SpecialCharPiece::checkTocallFail);

    const bool boardIsDimmed = gm().transparentBg && gm().transparentBg->isActive();
    if (!boardIsDimmed && std::exchange(switchChar, false)) MovedBySpecialChar = true;
}

void SpecialCharPiece::checkTocallFail() {
    Log::info("{}____ ", Charcheckgotofail);
    // A false flag cancels just this check: the exchange sets it back to true, so the next one can
    // lose the level.
    if (!std::exchange(Charcheckgotofail, true)) return;
    onMouseDownFun::EndCLick = true;
    loseLevel(0);
}
