/*
 * Covers how a bomb piece comes out of a match, what it clears when it fires, and how it merges
 * with another special piece. doBombPower is the blast shared by the plain power and the merges
 * between bombs, while line merges sweep three neighbouring columns or rows. powerMatched picks
 * the merge by the partner's type and starts it as a routine, so it returns before the clearing is
 * over.
 */
#include "pieces/BombPiece.h"

#include "board/CustomAnimations.h"
#include "board/GameManager.h"
#include "pieces/LineClearer.h"
#include "pieces/SpecialFive.h"
#include "pieces/Sweeps.h"
#include "services/AudioPlayer.h"

namespace {

constexpr float blastDelay = 0.1f;
constexpr float sweepStagger = 0.1f;
constexpr float secondBlastWait = 2;

}  // namespace

// One straight run is not enough; at least two have to cross. If the match is spent on a goal no
// bomb is made, yet it still counts as matched. moveToRootPos supplies the delay before the root
// is converted.
bool BombPiece::matchConditions(Cell root, const MatchLines& lines) {
    const Runs crossing = linesOf(shortestLine, lines);
    if (crossing.size() < 2) return false;
    if (!spendOnGoal(root)) startRoutine(convertToBomb(root, moveToRootPos(root, crossing)));
    return true;
}

Routine BombPiece::convertToBomb(Cell root, float delay) {
    return convertRootAfter(delay, root, {});
}

bool BombPiece::performPower(Cell arrayRef) {
    doBombPower(arrayRef, smallBlast);
    return false;
}

// Effect and sound start at once, and the cells follow 0.1 s later. Cells holding a SpecialFive
// are spared.
void BombPiece::doBombPower(Cell arrayRef, int radius) {
    gm().animScript->doAnim(animType::BOMB, arrayRef);
    gm().audioScript->bombSoundFx.play();
    for (const Board* cell : gm().getBoardsFromDistance(arrayRef, 1, radius))
        if (!cell->holds<SpecialFive>()) gm().destroyInTime(*cell, blastDelay, scorePerCube);
}

// The side lines of a merge at the board's edge may lie outside, so such a start cell is ignored
// here.
void BombPiece::doVertilcePower(Cell posB) {
    if (gm().board.contains(posB)) Sweep{Sweep::FiringBombsAndRows, scorePerCube, sweepStagger}.column(posB);
}

void BombPiece::doHorizontalPower(Cell posB) {
    if (gm().board.contains(posB)) Sweep{Sweep::FiringBombsAndColumns, scorePerCube, sweepStagger}.row(posB);
}

// With execute false this only answers whether the two would merge and changes nothing. A selected
// free switch rules a merge out.
bool BombPiece::powerMatched(Cell posA, Cell posB, bool execute, GamePiece& thisGp, GamePiece& otherGp) {
    if (isFreeSwitchSelected() || !isMergingSpecial(otherGp)) return false;
    if (!execute) return true;

    // The routines go on after this call returns, so they are handed owning pointers that keep
    // both pieces alive.
    const PiecePtr bomb = thisGp.shared_from_this();
    const PiecePtr partner = otherGp.shared_from_this();
    // Both routines run side by side and together clear three columns and three rows around posB.
    if (partner->is<LineClearer>()) {
        startRoutine(doPowerMergeXV(posA, posB, /*isBooster=*/false));
        startRoutine(doPowerMergeXH(posA, posB, /*isBooster=*/false));
    } else if (partner->is<SpecialFive>()) {
        startRoutine(SpecialFive::mee->doPowerMergeFiveBombPiece(posA, posB, partner, bomb));
    } else {
        startRoutine(doPowerMergeXX(posA, posB, bigBlast, bomb, partner));
    }
    return true;
}

// As a booster there is no pair of pieces to bring together, so the sweep starts without that
// wait.
void BombPiece::VerticleBomb(Cell posA, Cell posB) {
    startRoutine(doPowerMergeXV(posA, posB, /*isBooster=*/true));
}

void BombPiece::HorizontalBomb(Cell posA, Cell posB) {
    startRoutine(doPowerMergeXH(posA, posB, /*isBooster=*/true));
}

// The piece at posA goes where powerMatched passes the special five, and the one at posB where it
// passes the bomb.
void BombPiece::ZovBombFive(Cell posA, Cell posB) {
    startRoutine(
        SpecialFive::mee->doPowerMergeFiveBombPiece(posA, posB, gm().board[posA].piece, gm().board[posB].piece));
}

Routine BombPiece::doPowerMergeXV(Cell posA, Cell posB, bool isBooster) {
    return sweepThreeLines(posA, posB, isBooster, {1, 0}, &BombPiece::doVertilcePower);
}

Routine BombPiece::doPowerMergeXH(Cell posA, Cell posB, bool isBooster) {
    return sweepThreeLines(posA, posB, isBooster, {0, 1}, &BombPiece::doHorizontalPower);
}

// Takes the middle line first and then its two neighbours. With posB at (4, 5) and a sideStep of
// (1, 0), the starts are (4, 5), (3, 5) and (5, 5).
Routine BombPiece::sweepThreeLines(Cell posA, Cell posB, bool isBooster, Cell sideStep,
                                   void (BombPiece::*sweepLine)(Cell)) {
    if (!isBooster) co_await meetAndSpend(posA, posB);
    gm().audioScript->arrowSoundFx.play();
    for (const int side : {0, -1, 1}) {
        const Cell start{posB.x + side * sideStep.x, posB.y + side * sideStep.y};
        (this->*sweepLine)(start);
    }
}

Routine BombPiece::doPowerMergeXX(Cell posA, Cell posB, int radius, PiecePtr thisGp, PiecePtr otherGp) {
    co_await meet(posA, posB, /*both=*/true);
    // Both bombs have to last until the second blast. Their removal is set for 2 + 0.1 = 2.1 s,
    // the moment at which the cells of that blast go as well.
    gm().destroyInTimeMarked(posA, secondBlastWait + blastDelay, scorePerCube);
    gm().destroyInTimeMarked(posB, secondBlastWait + blastDelay, scorePerCube);
    throb(*thisGp);
    throb(*otherGp);
    doBombPower(posA, radius);
    doBombPower(posB, radius);

    // By now both have fallen into their own crater.
    co_await seconds(secondBlastWait);
    // The cell is read from the piece only after the wait, because posA and posB are where the
    // bombs were before. The second blast is small whatever radius was passed in.
    doBombPower(thisGp->master->arrayRef, smallBlast);
    doBombPower(otherGp->master->arrayRef, smallBlast);
}

// Adds to the blast a sweep of the column through posB, plus the diagonals on a hexagonal board or
// the row to both sides on others.
Routine BombPiece::doPowerMergeX(Cell posA, Cell posB, int radius) {
    co_await meetAndSpend(posA, posB);
    doBombPower(posB, radius);
    gm().audioScript->arrowSoundFx.play();

    const Sweep sweep{Sweep::SparingColourClearers, scorePerCube, sweepStagger};
    sweep.column(posB);
    if (gm().boardType == BoardType::Hexagon) {
        sweep.diagonals(posB);
    } else {
        gm().animScript->doAnim(animType::ARROWVH, posB);
        sweep.toward(posB, BoardDirection::Left);
        sweep.toward(posB, BoardDirection::Right);
    }
}
