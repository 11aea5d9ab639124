/*
 * Makes a colour clearer from a line of five and lets it clear one colour from the board. When it
 * is set off, a routine holds the board, sends a spark to each piece of the colour, lets them
 * glow, and only then destroys the pieces and the clearer. Sparks start at the shared point aa and
 * are gathered in effGMList until they are removed. Each holdBoard needs its releaseBoard, because
 * overlapping routines share one counter.
 */
#include "pieces/SpecialFive.h"

#include "board/BoardPanel.h"
#include "board/GameManager.h"
#include "goals/WinningConditions.h"
#include "pieces/PieceTags.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "services/AudioPlayer.h"
#include "services/RPlayer.h"

namespace {

constexpr int lineLength = 5;

constexpr float sparkGlowTime = 1;
constexpr float clearDelay = 0.01f;
constexpr float releaseDelay = 0.5f;
/// How long a colour clearer that was set off by another special outlasts its colour.
constexpr float lingerTime = 2;

void playZap() {
    if (RPlayer::obj) RPlayer::obj->PlayClip(GeneralClip::ColourZap);
}

}  // namespace

void SpecialFive::wake() {
    mee = this;
}

bool SpecialFive::matchConditions(Cell root, const MatchLines& lines) {
    const Runs longLines = linesOf(lineLength, lines);
    if (longLines.empty()) return false;
    Log::info("A line of five with the root '{}'", gm().board[root].piece->thisPiece->tag);
    if (!spendOnGoal(root)) startRoutine(convertToSpecialFive(root, moveToRootPos(root, longLines)));
    return true;
}

Routine SpecialFive::convertToSpecialFive(Cell root, float delay) {
    return convertRootAfter(delay, root, {.logLine = "Vertical Created", .colour = 0});
}

void SpecialFive::extraPiecePositioning(SceneObject& thisPiece) {
    thisPiece.localPosition.z -= thisPiece.localScale.z;
}

bool SpecialFive::performPower(Cell arrayRef) {
    const int colour = Random::range(0, gm().NumOfActiveType);
    Log::info("A colour clearer was set off, and takes colour {}", colour);
    startRoutine(specialFiveColored(gm().iBoard(arrayRef).piece, colour, lingerTime, /*visuals=*/true));
    return false;
}

// The source is held by pointer and not by cell, because the routine waits several times and the
// piece may move meanwhile.
Routine SpecialFive::specialFiveColored(PiecePtr source, int slotNum, float delay, bool visuals) {
    holdBoard();
    if (visuals) gm().audioScript->matchFiveSoundFx.play();
    sendSparksFrom(source.get());

    // The level end is noisy enough with one zap for the whole colour.
    if (Board::wc().isGameOver) playZap();
    for (const Board& cell : gm().board) {
        if (!hasColour(cell, slotNum)) continue;
        const Ref<SceneObject> spark = sendSpark(cell, quickFlight);
        if (!Board::wc().isGameOver) playZap();
        co_await seconds(quickInterval);
        effGMList.push_back(spark);
    }
    co_await seconds(sparkGlowTime);
    removeSparks();

    // The colour is asked for again, as the board may have changed while the sparks flew. What
    // counts is the colour a cell holds now, not whether a spark was sent to it.
    for (const Board& cell : gm().board)
        if (hasColour(cell, slotNum)) gm().destroyInTime(cell, clearDelay, scorePerCube);
    // By now it may have fallen, or been taken away already; its old cell holds another piece, which must stay.
    if (isInPlay(source)) gm().destroyInTimeMarked(*source, delay, scorePerCube);
    co_await releaseBoard();
}

void SpecialFive::holdBoard() {
    ++routinesHoldingBoard;
    BoardShouldNotStable = true;
}

Routine SpecialFive::releaseBoard() {
    co_await seconds(releaseDelay);
    // With two routines running, the first release takes the counter from 2 to 1 and the board
    // stays held; the second brings it to 0 and frees it.
    BoardShouldNotStable = --routinesHoldingBoard > 0;
    // The pieces may have come to rest already, and countdowns and characters are still waiting for the move to end.
    if (!BoardShouldNotStable && GameManager::PlayerMadeAMoveCheck) gm().notifyBoardHasChanged();
}

// Specials are left out even if their slot number matches, so a cleared colour does not take them
// along.
bool SpecialFive::hasColour(const Board& cell, int slotNum) {
    return cell.isFilled() && !cell.pd()->isSpecial && cell.piece->slotNum == slotNum;
}

bool SpecialFive::isUnderFrost(const Board& cell) {
    return cell.panel->frontPanel && cell.panel->frontPanel->tag == PieceTags::frost;
}

// The piece must still have its kind, and the cell it names as master must point back to it; a
// cell that has since taken another piece fails the last test.
bool SpecialFive::isInPlay(const PiecePtr& piece) {
    return piece && piece->pd && piece->master->piece == piece;
}

void SpecialFive::sendSparksFrom(const GamePiece* piece) {
    // Without a look to start from, aa keeps its former value and the sparks leave from there.
    if (piece && piece->thisPiece) aa = piece->thisPiece->position();
}

Ref<SceneObject> SpecialFive::sendSpark(const Board& target, float flightTime, bool passesFrost) {
    SceneObject& spark = FivepowerAnim.instantiate(aa);
    // A spark for a frosted cell stays at its starting point unless passesFrost is set. It is
    // returned all the same, so the caller can remove it with the others.
    if (passesFrost || !isUnderFrost(target)) Tween::moveTo(spark, target.position, {.time = flightTime});
    return spark;
}

void SpecialFive::removeSparks() {
    for (const Ref<SceneObject>& spark : effGMList)
        if (spark) spark->destroy();
    effGMList.clear();
}
