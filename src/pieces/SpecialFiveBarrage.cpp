// The routines in which every piece of a colour becomes a special, and all of those then fire one by one.

#include "board/CustomAnimations.h"
#include "board/GameManager.h"
#include "pieces/BombPiece.h"
#include "pieces/LineClearer.h"
#include "pieces/SpecialFive.h"
#include "platform/Random.h"
#include "platform/scene/SceneObject.h"
#include "services/AudioPlayer.h"

// Used both by the merge and by the tap with a line clearer. With ten pieces converted, the sparks
// take 10 × 0.03 = 0.3 s and the fuse 1 s, then the shots follow 0.4 s apart.
SpecialFive::Barrage SpecialFive::lineBarrage(bool columns) {
    return {.kind = columns ? PieceCode::ColumnClearer : PieceCode::RowClearer,
            .flightTime = quickFlight,
            .sparkInterval = quickInterval,
            .fuse = 1,
            .shotInterval = 0.4f,
            .holdsBoard = true};
}

Routine SpecialFive::doPowerMergeFiveVH(Cell posA, Cell posB, PiecePtr thisGp, PiecePtr otherGp, bool vertpwr) {
    return mergeIntoBarrage(posA, posB, thisGp, otherGp, lineBarrage(vertpwr));
}

Routine SpecialFive::doPowerMergeFiveBombPiece(Cell posA, Cell posB, PiecePtr thisGp, PiecePtr otherGp) {
    return mergeIntoBarrage(posA, posB, thisGp, otherGp,
                            {.kind = PieceCode::Bomb,
                             .flightTime = quickFlight,
                             .sparkInterval = quickInterval,
                             .fuse = 0.5f,
                             .shotInterval = 0.2f,
                             .holdsBoard = true});
}

// Here `holdsBoard` keeps its default of false, so the routine takes no hold on the board and each
// spark goes as soon as its wait is over.
Routine SpecialFive::ZovricPowerUp(Cell posA, Cell posB, PiecePtr thisGp, PiecePtr otherGp, float delay) {
    return mergeIntoBarrage(
        posA, posB, thisGp, otherGp,
        {.kind = PieceCode::Bomb, .flightTime = 0.2f, .sparkInterval = 0.2f, .fuse = delay, .shotInterval = 0.4f});
}

Routine SpecialFive::specialFiveColoredVH(Board* thisBd, int slotNum, bool columns) {
    Barrage atHalfPace = lineBarrage(columns);
    // The pause per piece grows from 0.03 to 0.06 s, while the flight of a spark stays at 0.02 s.
    atHalfPace.sparkInterval *= 2;
    return tapIntoBarrage(thisBd, slotNum, atHalfPace);
}

Routine SpecialFive::specialFiveColoredBomb(Board* thisBd, int slotNum, float delay) {
    return tapIntoBarrage(thisBd, slotNum,
                          {.kind = PieceCode::Bomb,
                           .flightTime = 0.1f,
                           .sparkInterval = 0.1f,
                           .fuse = delay,
                           .shotInterval = 0.5f,
                           .longestShotInterval = 1.5f});
}

// The hold is taken before the first wait, so goals and countdowns cannot slip in between the swap
// and the first spark. The start of the sparks is read after `meet`, when the partner has finished
// moving.
Routine SpecialFive::mergeIntoBarrage(Cell posA, Cell posB, PiecePtr thisGp, PiecePtr otherGp, Barrage barrage) {
    if (barrage.holdsBoard) holdBoard();
    const int colour = otherGp->slotNum;
    co_await meet(posA, posB, /*both=*/true);
    aa = otherGp->position;
    co_await runBarrage(thisGp, otherGp, colour, barrage);
}

Routine SpecialFive::tapIntoBarrage(Board* thisBd, int slotNum, Barrage barrage) {
    if (barrage.holdsBoard) holdBoard();
    // The tapped special is the one to go, even if it falls in the meantime.
    const PiecePtr tapped = thisBd->piece;
    co_await seconds(gm().gemSwitchSpeed);
    sendSparksFrom(tapped.get());
    co_await runBarrage(tapped, nullptr, slotNum, barrage);
}

// Expects the caller to have taken the hold when `holdsBoard` is set, and releases it at the end.
// The loop waits between cells while the board lives on, so a cell is checked for colour when its
// spark leaves and checked again after the wait; the piece converted is the one in the cell by
// then.
Routine SpecialFive::runBarrage(PiecePtr source, PiecePtr partner, int slotNum, Barrage barrage) {
    gm().audioScript->specialMatchSoundFx.play();
    if (source && source->pd) gm().destroyInTimeMarked(*source, 0, scorePerCube);

    std::vector<PiecePtr> toBeDestroyed;
    // Being first in the list, the partner fires first when the shots go in order. It has the
    // colour itself and is loaded already, so the loop below passes it by.
    if (partner) toBeDestroyed.push_back(partner);
    for (Board& cell : gm().board) {
        if (!hasColour(cell, slotNum) || cell.piece == source || cell.piece == partner) continue;
        const Ref<SceneObject> spark = sendSpark(cell, barrage.flightTime);
        co_await seconds(barrage.sparkInterval);

        if (barrage.holdsBoard)
            effGMList.push_back(spark);
        else
            spark->destroy();
        // Pieces fall while the spark flies, and a treasure that has dropped in must stay a treasure.
        if (isUnderFrost(cell) || !cell.isFilled() || cell.pd()->isSpecial) continue;
        cell.piece->specialMe(gm().pieceTypes[barrage.kind]);
        gm().animScript->doAnim(animType::CONVERTSPEC, cell.arrayRef);
        // The piece is kept, not its cell, so that it can still be fired through `master` after it
        // has fallen elsewhere.
        toBeDestroyed.push_back(cell.piece);
    }

    co_await seconds(barrage.fuse);
    if (barrage.holdsBoard) removeSparks();
    co_await fireInTurn(std::move(toBeDestroyed), barrage);
    // Pairs with `holdBoard` in the two callers. The holds are counted, so a path that skipped
    // this would leave `BoardShouldNotStable` set and `TimerBombPiece::endLevel` waiting.
    if (barrage.holdsBoard) co_await releaseBoard();
}

Routine SpecialFive::fireInTurn(std::vector<PiecePtr> toBeDestroyed, Barrage barrage) {
    const bool atRandom = barrage.longestShotInterval > 0;
    const bool firesBombs = barrage.kind == PieceCode::Bomb;
    while (!toBeDestroyed.empty()) {
        const PiecePtr piece = atRandom ? Random::pick(toBeDestroyed) : toBeDestroyed.front();
        // Taken out before the check below, so the list shrinks on every pass and the loop ends
        // even if nothing in it can fire.
        std::erase(toBeDestroyed, piece);

        // An earlier shot may have taken it along.
        const bool isLoaded = firesBombs ? piece->is<BombPiece>() : piece->is<LineClearer>();
        // A piece that is no longer loaded costs no pause: of five bombs with two gone, three
        // fire, and at 0.2 s each that takes 0.6 s.
        if (!isLoaded) continue;
        piece->master->destroyBox();
        co_await seconds(atRandom ? Random::range(barrage.shotInterval, barrage.longestShotInterval)
                                  : barrage.shotInterval);
    }
}
