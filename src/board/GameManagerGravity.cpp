// The gravity loop. An empty cell pulls the piece before it in, which leaves the next cell empty,
// and so on back to the edge where new pieces enter.

#include "board/GameManager.h"

#include <algorithm>

#include "board/BoardPanel.h"
#include "board/PanelDefinition.h"
#include "platform/Random.h"
#include "services/AudioPlayer.h"

namespace {

using enum BoardDirection;

// One way for a cell to be fed. `source` is the side its piece comes from; the last entry of the
// array is the way pieces fall, and the first two are the sides they may slide in from.
struct Pull {
    BoardDirection source;
    std::array<BoardDirection, 3> slidesAndFall;
};

struct GravityRule {
    Cell step;
    Pull square;
    std::array<Pull, 2> hexagon;  ///< Hexagons have no level neighbours: sideways, one of two slopes is drawn.
};

// With upright gravity a hexagon has one straight neighbour to pull from, so both draws hold the
// same entry.
constexpr Pull hexagonUp{Bottom, {TopLeft, TopRight, Top}};
constexpr Pull hexagonDown{Top, {BottomLeft, BottomRight, Bottom}};

// In the order of `Gravity`.
constexpr std::array<GravityRule, 4> gravityRules{{
    {{0, 1}, {Bottom, {Left, Right, Top}}, {hexagonUp, hexagonUp}},
    {{0, -1}, {Top, {Left, Right, Bottom}}, {hexagonDown, hexagonDown}},
    {{-1, 0},
     {Right, {Top, Bottom, Left}},
     {{{TopRight, {Top, Bottom, BottomLeft}}, {BottomRight, {Top, Bottom, TopLeft}}}}},
    {{1, 0},
     {Left, {Top, Bottom, Right}},
     {{{TopLeft, {Top, Bottom, BottomRight}}, {BottomLeft, {Top, Bottom, TopRight}}}}},
}};

const GravityRule& ruleFor(Gravity gravity) {
    return gravityRules[static_cast<std::size_t>(gravity)];
}

}  // namespace

Routine GameManager::updater() {
    while (gameState != GameState::GameOver) {
        if (!Board::IsShuffling) {
            gravityCheck();
            detectPossibleMoves();
        }
        co_await seconds(gameUpdateSpeed);
    }
}

void GameManager::gravityCheck() {
    for (const Board& cell : board) dropPieces(cell.arrayRef);
}

void GameManager::dropPieces(Cell cell) {
    if (!board.contains(cell) || Board::IsShuffling) return;
    Board& target = board[cell];
    const bool appears = newPieceMode == NewPieceMethod::Appear;
    // Holes and portals only pass pieces on; one that appeared there would stay.
    if (appears && !target.panel->pnd->hasStartingPiece) return;
    if (!target.replacementNeeded()) return;

    // Stays set until movePieces has done its waiting, or in Appear mode until the new piece is
    // fully there.
    target.isBeingDelayed = true;
    startRoutine(appears ? appearModePieces(target) : movePieces(target));
}

Routine GameManager::movePieces(Board& target) {
    const bool waits = delayedGravity && target.mustWait;
    if (waits) co_await seconds(gravityDelayTime);
    target.mustWait = target.isBeingDelayed = false;
    // Another piece may have filled the cell during the wait. Without a wait, the test in
    // dropPieces has only just been made.
    if (waits && !target.replacementNeeded()) co_return;

    Board* source = aimGravity(target);
    if (!source) {
        startRoutine(spawnNew(target, gravityVector));
    } else if (source->causesLandslideEffect()) {
        slideInto(target, *source);
    } else if (source->allowGravity()) {
        pullPiece(*source, target);
    }
}

// Returns the cell that `target` pulls from; none at the edge where pieces enter.
Board* GameManager::aimGravity(const Board& target) {
    const GravityRule& rule = ruleFor(currentGravity);
    const Pull& pull = boardType == BoardType::Hexagon ? Random::pick(rule.hexagon) : rule.square;
    // For downward gravity and cells of size 4 this is (0, -4, 0). slideInto and sideSource rely
    // on the `bd` set here, so this call has to come before them.
    gravityVector = Vec3{rule.step.x, rule.step.y, 0} * size;
    bd = pull.slidesAndFall;
    return target.boardEnumToReference(pull.source);
}

Board* GameManager::sideSource(const Board& cell) const {
    for (const BoardDirection side : {bd[0], bd[1]}) {
        Board* beside = cell.boardEnumToReference(side);
        if (beside && !beside->causesLandslideEffect() && beside->allowGravity()) return beside;
    }
    return nullptr;
}

// Fills the first of the empty cells in the blocker's shadow that a piece can slide into.
void GameManager::slideInto(Board& target, Board& blocker) {
    Board* before = &blocker;
    Board* shadowed = &target;
    // Sources lie one row before the cell they fill, so pieces slide in diagonally. On a square
    // board with downward gravity, a blocker at (3, 5) and the target at (3, 4), it tries (2, 5)
    // and (4, 5) for the target, then (2, 4) and (4, 4) for (3, 3), and so on while the cells
    // below ask for a piece.
    do {
        if (Board* source = sideSource(*before)) return pullPiece(*source, *shadowed);
        before = shadowed;
        shadowed = shadowed->boardEnumToReference(bd[2]);
    } while (shadowed && shadowed->replacementNeeded());

    if (blocker.allowGravity()) pullPiece(blocker, target);
}

void GameManager::pullPiece(Board& source, Board& target) {
    if (target.piece) target.piece->removePiece();
    // Emptying the source in the same step lets dropPieces treat it as a gap right away, which
    // carries the gap back towards the entry edge.
    target.setPiece(std::exchange(source.piece, nullptr));
    startRoutine(animateMove(target));
    dropPieces(source.arrayRef);
}

float GameManager::stepTime(int cellsToGo) const {
    // Despite its name, gravityDropSpeed is a time: 0.25 s with 4 cells to go gives steps of
    // 0.0625 s. The lower bound of 1 keeps the last step, with 0 to go, from dividing by zero.
    return acceleratedVelocity ? gravityDropSpeed / static_cast<float>(std::max(cellsToGo, 1)) : gravityDropSpeed;
}

Routine GameManager::animateMove(Board& cell) {
    cell.isFalling = true;
    // Counted once and kept over the wait, so the tween, the wait and endStep agree even if the
    // board below changes meanwhile.
    const int cellsToGo = countBlockedUnfilled(cell.arrayRef, false);
    cell.applyTweening(stepTime(cellsToGo));
    notifyBoardHasChanged();
    co_await seconds(stepTime(cellsToGo));
    endStep(cell, cellsToGo);
}

Routine GameManager::spawnNew(Board& cell, Vec3 spawnPoint) {
    cell.isFalling = true;
    const int cellsToGo = countBlockedUnfilled(cell.arrayRef, false);
    const NewPiece next = chooseNewPiece(cell.arrayRef);
    cell.spawnNew(next.kind, spawnPoint, stepTime(cellsToGo), next.skin);
    notifyBoardHasChanged();
    co_await seconds(stepTime(cellsToGo));
    // Set even when the piece falls on, so with delayedGravity the entry cell pauses before it
    // makes the next one.
    cell.mustWait = true;
    endStep(cell, cellsToGo);
}

void GameManager::endStep(Board& cell, int cellsToGo) {
    cell.isFalling = false;
    cell.isActive = true;
    cell.finishEntering();
    if (cellsToGo > 0) {
        // Asks the next cell to pull now instead of leaving it to the next pass of the loop, which
        // would make a long fall halt at each cell.
        if (const Board* next = cell.boardEnumToReference(bd[2])) dropPieces(next->arrayRef);
        return;
    }
    cell.mustWait = true;
    if (pieceDropExtraEffect) cell.applyTweeningAfterEffects();
    audioScript->DropSoundFx.play();
}

Routine GameManager::appearModePieces(Board& cell) {
    cell.isFalling = true;
    co_await seconds(appearModeDelay);
    const NewPiece next = chooseNewPiece(cell.arrayRef);
    cell.spawnNewAppear(next.kind, appearModeSpeed, next.skin);
    notifyBoardHasChanged();
    co_await seconds(appearModeSpeed);
    cell.isFalling = cell.isBeingDelayed = false;
    cell.isActive = true;
}

GameManager::NewPiece GameManager::chooseNewPiece(Cell cell) {
    for (PieceDefinition* asked : pieceTypes)
        if (PieceDefinition* kind = asked->chanceToSpawnThis(cell)) return {kind, kind->skinToUseDuringSpawn(cell)};
    return {pieceTypes[PieceCode::Plain], ranType()};
}

Cell GameManager::nextWithGravity(Cell cell) const {
    const Cell step = ruleFor(currentGravity).step;
    return {cell.x + step.x, cell.y + step.y};
}

Cell GameManager::nextAgainstGravity(Cell cell) const {
    const Cell step = ruleFor(currentGravity).step;
    return {cell.x - step.x, cell.y - step.y};
}

int GameManager::countBlockedUnfilled(Cell cell, bool ignoreTotalCount) {
    if (!board[cell].panel->isStealable()) return 0;
    int count = 0;
    for (Cell at = nextWithGravity(cell); board.contains(at); at = nextWithGravity(at)) {
        const Board& next = board[at];
        // A hole answers by counting on from itself, so it is asked only once.
        if (!next.panel->allowsGravity()) break;
        // A vacant cell that starts without a piece is counted here and taken off again below, so
        // it adds nothing while the walk goes on past it.
        if (next.isVacant()) ++count;
        if ((ignoreTotalCount && count > 0) || !next.panel->isStealable()) break;
        // Pieces only pass through such a cell.
        if (!next.panel->pnd->hasStartingPiece) --count;
    }
    return count;
}

int GameManager::countUnfilled(Cell cell, bool ignoreTotalCount) {
    int count = 0;
    for (Cell at = nextWithGravity(cell); board.contains(at); at = nextWithGravity(at)) {
        // A filled cell does not end the walk. If the next cell asks for a piece, the second does
        // not and the third does, this gives 2 where emptyBoxesBeyond gives 1, provided the panels
        // are stealable.
        if (board[at].replacementNeeded()) ++count;
        if ((ignoreTotalCount && count > 0) || !board[at].panel->isStealable()) break;
    }
    return count;
}

int GameManager::emptyBoxesBeyond(Cell cell) {
    int count = 0;
    for (Cell at = nextWithGravity(cell); board.contains(at) && board[at].replacementNeeded(); at = nextWithGravity(at))
        ++count;
    return count;
}
