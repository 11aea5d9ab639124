/*
 * Merges two line clearers: powerMatched only answers when execute is false, and otherwise starts
 * a routine that joins and spends both before the derived kind clears its cross.
 */
#include "pieces/LineClearer.h"

#include "board/GameManager.h"
#include "services/AudioPlayer.h"

bool LineClearer::powerMatched(Cell posA, Cell posB, bool execute, GamePiece& /*thisGp*/, GamePiece& otherGp) {
    if (isFreeSwitchSelected() || !mergesWith(otherGp)) return false;
    if (execute) startRoutine(doPowerMergeHV(posA, posB));
    return true;
}

Routine LineClearer::doPowerMergeHV(Cell posA, Cell posB) {
    co_await meetAndSpend(posA, posB);
    gm().audioScript->arrowSoundFx.play();
    clearCross(posB);
}
