// The player's move: two pieces merge, or trade places and are swapped back unless they make a line.

#include "board/GameManager.h"

#include "board/BoardPanel.h"
#include "board/CustomAnimations.h"
#include "board/KelmRelay.h"
#include "board/PieceTracker.h"
#include "metagame/ExtraPack.h"
#include "metagame/Extrapack_btns.h"
#include "pieces/SpecialFive.h"
#include "pieces/TreasurePiece.h"
#include "pieces/Zov_charpiece.h"
#include "platform/Log.h"
#include "services/AudioPlayer.h"
#include "services/StoreManager.h"

namespace {

bool isFreeToMove(const Board& cell) {
    if (!cell.panel->isSwitchable() || cell.isFalling || !cell.isFilled()) return false;
    const PieceTracker* tracker = cell.piece->tracker();
    return tracker && tracker->isEnabled();
}

void tradePieces(Board& first, Board& second) {
    first.isFalling = second.isFalling = true;
    PiecePtr leaving = first.piece;
    first.setPiece(second.piece);
    second.setPiece(std::move(leaving));
}

void comeToRest(Board& first, Board& second) {
    first.isFalling = second.isFalling = false;
    first.isActive = second.isActive = true;
}

}  // namespace

bool GameManager::canSwap(Cell pos, Cell partner) const {
    if (!canMove || (moveOnlyAfterSettle && !checkedPossibleMove)) return false;
    return board.contains(partner) && isFreeToMove(board[pos]) && isFreeToMove(board[partner]);
}

void GameManager::draggedFromHere(Cell pos, Cell partner, Mover mover) {
    if (!canSwap(pos, partner)) return;
    // While a colour routine runs the board is not settled, though it may lie still: a move now would be one more
    // than the countdowns and the characters can take in when the routine ends.
    if (mover == Mover::Player && SpecialFive::BoardShouldNotStable) return;
    if (askMerge(board[pos], board[partner], /*execute=*/true)) {
        // A character that climbs onto a pinwheel sets it off, but that is not a move of the player's either.
        if (mover == Mover::Player) {
            ++moves;
            Log::info("swiching 2");
        }
        playerMadeAMove(mover);
    } else {
        startRoutine(switchPositions(board[pos], board[partner], mover));
    }
}

bool GameManager::askMerge(Board& origin, Board& target, bool execute) {
    const Cell from = origin.arrayRef;
    const Cell to = target.arrayRef;
    GamePiece& dragged = *origin.piece;
    GamePiece& partner = *target.piece;
    return dragged.pd->powerMatched(from, to, execute, *dragged.pd, *partner.pd) ||
           partner.pd->powerMatched(from, to, execute, *partner.pd, *dragged.pd) ||
           dragged.pd->powerMatched(from, to, execute, dragged, partner) ||
           partner.pd->powerMatched(from, to, execute, partner, dragged);
}

Routine GameManager::slidePastEachOther(Board& first, Board& second) {
    tradePieces(first, second);
    first.applyTweening(gemSwitchSpeed);
    second.applyTweening(gemSwitchSpeed);
    co_await seconds(gemSwitchSpeed);
}

// A colourless special has a colour slot too, but it completes no line.
bool GameManager::standsInLine(const Board& cell) const {
    if (!cell.canBeMatched(/*fromSuggestPiece=*/true)) return false;
    // Whichever way the piece came, the first of these counts both sides of every axis but the upright one,
    // and the second both sides of that.
    const int colour = cell.piece->slotNum;
    return checkThisPosition(&cell, colour, Check::UP) || checkThisPosition(&cell, colour, Check::LEFT);
}

Routine GameManager::switchPositions(Board& first, Board& second, Mover mover) {
    const bool isClimb = mover == Mover::Character;
    if (isClimb) PieceTracker::EnemyMove = true;
    Board::setDelaycount = 0;
    audioScript->switchDropSoundFx.play();
    const PiecePtr toFirst = second.piece, toSecond = first.piece;
    co_await slidePastEachOther(first, second);

    if (isClimb) PieceTracker::EnemyMove = false;
    const bool makesLine = standsInLine(first) || standsInLine(second);
    const bool isFreeSwitch = !isClimb && ExtraPack::Switchfreely;
    if (!makesLine && !isClimb && !isFreeSwitch) {
        const bool bothArrived =
            first.isFilled() && second.isFilled() && first.piece == toFirst && second.piece == toSecond;
        if (bothArrived) {
            co_await revertMove(first, second);
        } else {
            // One was cleared on the way. Swapping back would fill a gap that other pieces are already falling into.
            comeToRest(first, second);
            notifyBoardHasChanged();
        }
        co_return;
    }

    comeToRest(first, second);
    // A character's climb is not the player's move: it costs no move, and a line that it makes earns no more climbing.
    const bool isPlayersLine = makesLine && !isClimb;
    Zov_charpiece::switchChar = isPlayersLine;
    if (isPlayersLine) {
        if (first.holds<TreasurePiece>() || second.holds<TreasurePiece>())
            for (const Board* cell : {&first, &second}) Log::info("treasure swap, line: {}", standsInLine(*cell));
        Log::info("switch pices 1");
        ++moves;
    } else if (isFreeSwitch) {
        startRoutine(animScript->HandAnimSwitchFree(first.position, second.position));
    }
    playerMadeAMove(mover);
    if (isFreeSwitch) spendFreeSwitch();
}

Routine GameManager::revertMove(Board& first, Board& second) {
    audioScript->badMoveSoundFx.play();
    canMove = false;
    co_await slidePastEachOther(first, second);

    comeToRest(first, second);
    canMove = gameState == GameState::GameActive;
}

void GameManager::spendFreeSwitch() {
    --ExtraPack::powerPacks[PowerSlot::FreeSwitch];
    commonCodeForPowerUps();
    StoreManager::saveBoosterArray(ExtraPack::powerPacks);
    ExtraPack::Switchfreely = false;
}

void GameManager::commonCodeForPowerUps() {
    Extrapack_btns::commonCodeForPowerUps();
}

void GameManager::playerMadeAMove(Mover mover) {
    KelmRelay::isStabled = false;
    // A countdown takes one tick for each of the player's moves, at the first settled board after it; a climb that
    // follows the move is a part of it.
    if (mover == Mover::Player) PlayerMadeAMoveCheck = true;
    if (movingResetsCombo) KelmRelay::onComboEnd();
    KelmRelay::onPlayerMove();
    notifyBoardHasChanged();
}

void GameManager::mergePieces(Cell arrayRef1, Cell arrayRef2, bool both) {
    startRoutine(mergePiecesRoutine(board[arrayRef1], board[arrayRef2], both));
}

Routine GameManager::mergePiecesRoutine(Board& first, Board& second, bool both) {
    tradePieces(first, second);
    // Even if it stays hidden under the dragged piece, a new look must appear in the partner's own cell.
    first.piece->position = first.position;
    if (both) first.applyTweening(gemSwitchSpeed);
    second.applyTweening(gemSwitchSpeed);
    co_await seconds(gemSwitchSpeed);
    first.isFalling = second.isFalling = false;
}
