// Destruction on a timer, which is how long matches and the specials' powers clear their cells.

#include "board/GameManager.h"

#include "board/BoardPanel.h"
#include "board/PanelKinds.h"
#include "board/PieceTracker.h"
#include "platform/Log.h"

// Pieces fall faster than a sweep travels. Without the hold a sweep would hit the wrong ones,
// and without the count a level could be judged between two blasts of one move.
Routine GameManager::keepBusy(float time, Board* heldCell) {
    notifyBoardHasChanged();
    ++busyCount;
    if (heldCell) ++heldCell->pendingHits;
    co_await seconds(time);
    if (heldCell) --heldCell->pendingHits;
    --busyCount;
}

void GameManager::destroyInTime(Cell cell, float delay, int mScore) {
    if (board.contains(cell)) startRoutine(destroyInTimeRoutine(board[cell], delay, mScore));
}

void GameManager::destroyInTime(const Board& cell, float delay, int mScore) {
    destroyInTime(cell.arrayRef, delay, mScore);
}

void GameManager::destroyInTime(const GamePiece& piece, float delay, int mScore) {
    destroyInTime(*piece.master, delay, mScore);
}

Routine GameManager::destroyInTimeRoutine(Board& cell, float delay, int mScore) {
    if (cell.isFilled() && cell.piece->markedForDestroy) co_await keepBusy(0, &cell);
    co_await keepBusy(delay, &cell);

    cell.isBeingDelayed = false;
    if (cell.isFilled() && cell.pd()->isDestructible) increaseScore(mScore, cell.arrayRef);
    if (cell.panel->is<LockedPanel>()) {
        Log::info("locked panel to destroy");
        cell.panelHit();
        co_return;
    }
    if (!cell.panel->isDestructible()) cell.panelHit();
    splashFromHere(cell.arrayRef);
    cell.destroyBox();
}

void GameManager::destroyInTimeMarked(Cell cell, float delay, int mScore) {
    if (board.contains(cell)) startRoutine(destroyInTimeMarkedRoutine(board[cell], delay, mScore));
}

void GameManager::destroyInTimeMarked(const Board& cell, float delay, int mScore) {
    destroyInTimeMarked(cell.arrayRef, delay, mScore);
}

void GameManager::destroyInTimeMarked(const GamePiece& piece, float delay, int mScore) {
    destroyInTimeMarked(*piece.master, delay, mScore);
}

Routine GameManager::destroyInTimeMarkedRoutine(Board& cell, float delay, int mScore) {
    if (!cell.isFilled()) {
        cell.isFalling = false;
        co_await keepBusy(0);
    }
    const PiecePtr piece = cell.piece;
    // The piece that was meant may be gone already, and a treasure that has fallen into its place must not be lost.
    if (!piece || (piece->pd && !piece->pd->isDestructible)) co_return;
    if (piece->markedForDestroy) co_await keepBusy(0);

    piece->markedForDestroy = true;
    if (PieceTracker* tracker = piece->tracker()) tracker->setEnabled(false);
    co_await keepBusy(delay);

    Board& home = *piece->master;
    if (home.piece != piece) co_return;  // It is gone already, and its cell has been refilled.
    if (home.isFilled()) increaseScore(mScore, home.arrayRef);
    home.destroyMarked();
    if (!home.panel->isDestructible()) home.panelHit();
}

void GameManager::lockJustCreated(Cell cell, float time) {
    if (board[cell].isFilled()) startRoutine(lockJustCreatedRoutine(board[cell].piece, time));
}

Routine GameManager::lockJustCreatedRoutine(PiecePtr piece, float time) {
    piece->justCreated = true;
    piece->master->isActive = false;
    co_await keepBusy(time);
    piece->justCreated = false;
    piece->master->isActive = true;
}

void GameManager::DestroyItZov(GamePiece& piece) {
    startRoutine(destZov(piece.shared_from_this()));
}

Routine GameManager::destZov(PiecePtr piece) {
    constexpr float sparkTime = 1.3f;
    co_await keepBusy(sparkTime);
    if (piece->pd) piece->destroy(/*destroyit=*/true);
}
