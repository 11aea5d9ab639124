/*
 * Turns a column run of four into a row clearer and sweeps the row when one is set off. A match
 * first offers its root to the level's goal; otherwise the run slides together and the conversion
 * waits for that slide. The same sweep serves as the row half of a merged cross.
 */
#include "pieces/HorizontalPiece.h"

#include "board/GameManager.h"
#include "pieces/Sweeps.h"
#include "platform/Log.h"
#include "services/AudioPlayer.h"

bool HorizontalPiece::matchConditions(Cell root, const MatchLines& lines) {
    // The run does not contain the root, so three linked pieces are enough: 3 + 1 = 4.
    const Runs column = linesOf(lineLength, Runs{&lines.linkedCubesY});
    if (column.empty()) return false;
    if (!spendOnGoal(root)) startRoutine(convertToHorizontal(root, moveToRootPos(root, column)));
    return true;
}

Routine HorizontalPiece::convertToHorizontal(Cell root, float delay) {
    return convertRootAfter(delay, root, {.logLine = "Horizontal Created", .hitsPanel = true});
}

bool HorizontalPiece::performPower(Cell arrayRef) {
    doHorizontalPower(arrayRef);
    return false;
}

void HorizontalPiece::doHorizontalPower(Cell arrayRef) {
    gm().audioScript->arrowSoundFx.play();
    Sweep{Sweep::FiringBombsAndColumns, scorePerCube}.across(arrayRef);
}

// The merge with a column clearer is that kind's, whichever of the two is dragged.
bool HorizontalPiece::mergesWith(const GamePiece& partner) const {
    return partner.is<HorizontalPiece>();
}

void HorizontalPiece::clearCross(Cell centre) {
    doHorizontalPower(centre);
    Log::info(".....a");
    Sweep{Sweep::FiringBombsAndColumns, scorePerCube}.column(centre);
}
