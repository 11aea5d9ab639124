// What a colour clearer does with the piece that it is swapped with.

#include "board/GameManager.h"
#include "board/PieceTracker.h"
#include "goals/ComboPopUp.h"
#include "pieces/BombPiece.h"
#include "pieces/NormalPiece.h"
#include "pieces/SpecialFive.h"
#include "pieces/Sweeps.h"
#include "pieces/TimerBombPiece.h"
#include "pieces/VerticalPiece.h"
#include "platform/Random.h"
#include "services/AudioPlayer.h"

namespace {

constexpr float spentClearerDelay = 0.1f;
// Has to outlast both colours: 2 s pass before the second one starts and 2 s more are its own
// delay, which leaves 3.5 s for the sparks.
constexpr float twoColourLifetime = 7.5f;
constexpr float secondColourWait = 2;

// Draws again until the colour differs: for colour 2 of five, a 2 is thrown away and a 4 is
// returned. With a single colour there is no other to find, so the same one comes back instead of
// an endless loop.
int colourOtherThan(int slotNum, int colourCount) {
    int colour = slotNum;
    while (colour == slotNum && colourCount > 1) colour = Random::range(0, colourCount);
    return colour;
}

void makeUntouchable(const GamePiece& piece) {
    if (PieceTracker* tracker = piece.tracker()) tracker->setEnabled(false);
}

}  // namespace

// With `execute` false this only answers whether the swap is a merge and starts no routine.
bool SpecialFive::powerMatched(Cell posA, Cell posB, bool execute, GamePiece& thisGp, GamePiece& otherGp) {
    if (isFreeSwitchSelected()) return false;
    if (execute) ComboPopUp::IsColorBombUsed = true;

    const bool clearsColour = otherGp.is<NormalPiece>() || otherGp.is<TimerBombPiece>();
    if (!clearsColour && !isMergingSpecial(otherGp)) return false;
    if (!execute) return true;

    // The routines run on after this call returns, so they get shared pointers in place of the
    // references.
    const PiecePtr clearer = thisGp.shared_from_this();
    const PiecePtr partner = otherGp.shared_from_this();
    if (clearsColour)
        startRoutine(specialMergeFive(posA, posB, clearer, partner));
    else if (partner->is<LineClearer>())
        startRoutine(doPowerMergeFiveVH(posA, posB, clearer, partner, partner->is<VerticalPiece>()));
    else if (partner->is<BombPiece>())
        startRoutine(doPowerMergeFiveBombPiece(posA, posB, clearer, partner));
    else
        startRoutine(doPowerMergeFiveFive(posA, posB));
    return true;
}

Routine SpecialFive::specialMergeFive(Cell posA, Cell posB, PiecePtr thisGp, PiecePtr otherGp) {
    const int colour = otherGp->slotNum;
    co_await meet(posA, posB, /*both=*/false);
    // The board lies still while the sparks fly, and a quick player could merge the same colour clearer again.
    makeUntouchable(*thisGp);
    co_await specialFiveColored(thisGp, colour, spentClearerDelay, /*visuals=*/true);
}

Routine SpecialFive::doPowerMergeFiveFive(Cell posA, Cell posB) {
    co_await meet(posA, posB, /*both=*/false);
    // The marked call takes a piece without firing it. `destroyInRings` does the same for its
    // centre, so neither colour clearer sets off a colour of its own.
    gm().destroyInTimeMarked(posA, 0, scorePerCube);
    destroyInRings(posB, scorePerCube);
}

Routine SpecialFive::doPowerMergeFiveX(Cell posA, Cell posB, PiecePtr thisGp, PiecePtr otherGp) {
    const int colour = otherGp->slotNum;
    co_await meet(posA, posB, /*both=*/true);
    aa = otherGp->position;
    gm().audioScript->bombSoundFx.play();
    gm().destroyInTimeMarked(*thisGp, twoColourLifetime, scorePerCube);
    throb(*thisGp);
    // Not awaited, so the first colour is cleared while the bomb goes off. The second colour
    // starts 2 s later, whether or not the first is done.
    startRoutine(specialFiveColored(thisGp, colour, 0, /*visuals=*/false));
    BombPiece::mee->doBombPower(otherGp->master->arrayRef, BombPiece::bigBlast);

    co_await seconds(secondColourWait);
    const int secondColour = colourOtherThan(colour, gm().NumOfActiveType);
    co_await specialFiveColored(thisGp, secondColour, secondColourWait, /*visuals=*/true);
}
