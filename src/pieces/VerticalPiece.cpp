/*
 * Turns a matched line into a column clearer and clears the column when one fires. Matching only
 * starts the conversion; the power comes later through `performPower`, or directly from a sweep or
 * merge that calls `doVerticalPower`.
 */
#include "pieces/VerticalPiece.h"

#include "board/CustomAnimations.h"
#include "board/GameManager.h"
#include "pieces/Sweeps.h"
#include "services/AudioPlayer.h"

bool VerticalPiece::matchConditions(Cell root, const MatchLines& lines) {
    if (linesOf(lineLength, {&lines.linkedCubesX, &lines.linkedCubesTLBR, &lines.linkedCubesTRBL}).empty())
        return false;
    // A match spent on a goal leaves no column clearer but still counts as a match.
    if (!spendOnGoal(root)) startRoutine(convertToVertical(root, moveToRootPos(root, {&lines.linkedCubesX})));
    return true;
}

Routine VerticalPiece::convertToVertical(Cell root, float delay) {
    return convertRootAfter(delay, root, {.logLine = "Vertical Created"});
}

bool VerticalPiece::performPower(Cell arrayRef) {
    doVerticalPower(arrayRef);
    return false;
}

void VerticalPiece::doVerticalPower(Cell arrayRef) {
    gm().animScript->doAnim(animType::ARROWV, arrayRef);
    gm().audioScript->arrowSoundFx.play();
    // Row clearers are set off at once only on the way down, so rows and columns cannot fire each other in a circle.
    Sweep{Sweep::FiringBombs, scorePerCube}.toward(arrayRef, BoardDirection::Top);
    Sweep{Sweep::FiringBombsAndRows, scorePerCube}.toward(arrayRef, BoardDirection::Bottom);
}

bool VerticalPiece::mergesWith(const GamePiece& partner) const {
    return partner.is<LineClearer>();
}

// On a hexagon board `across` follows the diagonals, which fire nothing at once, whatever mode is
// passed here.
void VerticalPiece::clearCross(Cell centre) {
    doVerticalPower(centre);
    Sweep{Sweep::FiringBombsAndRows, scorePerCube}.across(centre);
}
