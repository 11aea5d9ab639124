// What happens once the board is still: the cascade's next wave, or the hint, or the shuffle.

#include "board/GameManager.h"

#include <algorithm>

#include "board/BoardPanel.h"
#include "board/CustomAnimations.h"
#include "board/KelmRelay.h"
#include "board/KelmUtils.h"
#include "goals/WinningConditions.h"
#include "metagame/TargetBoard.h"
#include "metagame/onMouseDownFun.h"
#include "pieces/NormalPiece.h"
#include "pieces/PieceTags.h"
#include "pieces/SpecialFive.h"
#include "platform/GameTime.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/tween/Ease.h"
#include "services/RPlayer.h"

namespace {

// searchForMove starts the hint under this name and stopHint stops it by the same one.
constexpr std::string_view hintRoutine = "suggestPiece";

// The state's number is the index, so the names must stand in the order of the enumerators, and a
// new state needs a name here.
const char* nameOf(GameState state) {
    constexpr std::array names{"GameActive", "GameFinalizing", "GameOver"};
    return names[static_cast<std::size_t>(state)];
}

// Plain pieces, except those that the player has been working towards a goal with.
bool isShuffled(const Board& cell) {
    constexpr std::array keptTags{PieceTags::fruit, PieceTags::upgradedFruit, PieceTags::character, "BombTile"};
    return cell.holds<NormalPiece>() &&
           std::none_of(keptTags.begin(), keptTags.end(), [&](auto tag) { return cell.piece->hasTag(tag); });
}

}  // namespace

// Clearing the flag lets detectPossibleMoves search again once the pieces lie still. The hint goes
// too, since the move it shows may no longer exist.
void GameManager::notifyBoardHasChanged() {
    checkedPossibleMove = false;
    stopHint();
}

bool GameManager::isAtRest() const {
    const auto isBusy = [](const Board& cell) { return cell.isBeingDelayed || cell.isFalling || cell.isActive; };
    return busyCount == 0 && std::none_of(board.begin(), board.end(), isBusy);
}

void GameManager::detectPossibleMoves() {
    if (checkedPossibleMove || isCheckingPossibleMoves || !isAtRest()) return;

    // The pieces that landed since the last match have not been tested: the next pass takes the whole board.
    if (!KelmRelay::CanCheckPossibleMatches) {
        // An active cell keeps isAtRest false, so the search waits for a later call, when the
        // flags are down again.
        for (Board& cell : board) cell.isActive = true;
        KelmRelay::CanCheckPossibleMatches = true;
        return;
    }

    // Set before the listeners run, so that one of them can withdraw it through
    // notifyBoardHasChanged; set after them, it would hide their change.
    checkedPossibleMove = true;
    KelmRelay::onBoardStabilize();
    // While a colour routine runs, the player's move stays pending for the next settled board.
    if (!SpecialFive::BoardShouldNotStable) PlayerMadeAMoveCheck = false;

    // A character may have entered or begun to climb, and the board it leaves is the one to search.
    checkedPossibleMove = checkedPossibleMove && isAtRest();
    if (checkedPossibleMove) searchForMove();
}

void GameManager::searchForMove() {
    BoardList suggestedBoards;
    for (Board& cell : board)
        if (cell.isFilled() && cell.panel->isSwitchable() && checkNeighbourMatch(cell, cell.piece->slotNum))
            suggestedBoards.push_back(&cell);

    if (!suggestedBoards.empty()) {
        // Only shuffles in succession count towards isHopeless, so one available move starts the
        // count again.
        shufflesInARow = 0;
        suggestedPieces = {Random::pick(suggestedBoards)->piece->thisPiece};
        startRoutine(suggestPiece(), hintRoutine);
        return;
    }

    Log::info("suggest it  {}", nameOf(gameState));
    WinningConditions& goals = Board::wc();
    // checkedPossibleMove stays set here, so a level that is ending is not searched again until
    // its board changes.
    if (gameState != GameState::GameActive || goals.isGameOver) return;
    if (isHopeless()) {
        // More moves would be of no use, so none are offered.
        onMouseDownFun::EndCLick = true;
        goals.startRoutine(goals.gameOver(/*isOverd=*/!goals.goalsMet(), 0));
    } else {
        // resetBoard clears checkedPossibleMove before it replaces the pieces; this second flag
        // keeps detectPossibleMoves out until it has finished with them.
        Board::IsShuffling = isCheckingPossibleMoves = true;
        startRoutine(resetBoard());
    }
}

bool GameManager::isHopeless() const {
    constexpr int mostShuffles = 10;
    // Counting from 0, ten searches without a move each lead to a shuffle, and the eleventh in a
    // row ends the level.
    return shufflesInARow >= mostShuffles;
}

// Tries the piece in each neighbouring cell without moving it. A kind that is neither a
// NormalPiece nor special is tried both ways, as a merge and as part of a line of its colour.
bool GameManager::checkNeighbourMatch(Board& temp, int type) {
    const bool mayMerge = !temp.holds<NormalPiece>();
    const bool mayMatch = !temp.pd()->isSpecial;
    const auto hasMoveTo = [&](Axis::Side side) {
        Board* neighbour = temp.boardEnumToReference(side.direction);
        return (mayMerge && specialToPosition(neighbour, temp)) ||
               (mayMatch && checkThisPosition(neighbour, type, side.entry));
    };
    return std::any_of(boardAxes.begin(), boardAxes.end(),
                       [&](Axis axis) { return hasMoveTo(axis.one) || hasMoveTo(axis.other); });
}

bool GameManager::specialToPosition(Board* target, Board& origin) {
    // askMerge dereferences both pieces, so an absent or empty neighbour must be turned away
    // first.
    if (!target || !target->isFilled() || target->isFalling || !target->panel->isSwitchable()) return false;
    return askMerge(origin, *target, /*execute=*/false);
}

Routine GameManager::suggestPiece() {
    constexpr float smallest = 0.8f;
    constexpr float largest = 1.2f;
    constexpr float legTime = 0.5f;

    co_await seconds(suggestionTimer);
    if (RPlayer::obj) RPlayer::obj->PlaySource5Clip(Source5Clip::Hint);
    if (TargetBoard::IsHelpShowing) co_return;

    isHintPulsing = true;
    for (float legs = 0;; legs += GameTime::frameTime / legTime) {
        // A triangle wave, eased: legs of 0, 0.5, 1, 1.5 and 2 give 0, 0.5, 1, 0.5 and 0, so the
        // piece goes from 0.8 to 1.2 of its size and back in one second.
        const float swell = eased(Ease::InOutSine, 1 - glm::abs(glm::mod(legs, 2.f) - 1));
        for (SceneObject* piece : suggestedPieces)
            if (piece) suggestPieceScaler(glm::mix(smallest, largest, swell) * pieceOriginalSize.x, *piece);
        co_await nextFrame();
    }
}

void GameManager::suggestPieceScaler(float val, SceneObject& go) {
    go.localScale = {val, val, 1};
}

// Only the size is put back: the piece may be on its way to another cell.
void GameManager::stopHint() {
    // The list is filled before the routine starts, so a hint that is still waiting is cancelled
    // as well. In that case no size has been touched, and isHintPulsing is false.
    if (suggestedPieces.empty()) return;
    stopRoutines(hintRoutine);
    for (SceneObject* piece : suggestedPieces)
        if (piece && isHintPulsing) KelmUtils::autoScalePadded(*piece);
    isHintPulsing = false;
    suggestedPieces.clear();
}

Routine GameManager::resetBoard() {
    constexpr float boxOpeningTime = 0.3f;
    constexpr float pieceInterval = 0.02f;
    constexpr float shortestFreeze = 3.1f;
    constexpr float rotatorTime = 1.5f;

    KelmRelay::onNoMoreMoves();
    Log::info("suggest before {}", noMoreMoveResetTime);
    co_await seconds(noMoreMoveResetTime);

    Log::info("going to modify ");
    notifyBoardHasChanged();
    // Counted before any piece is replaced, because the length of the freeze below depends on it.
    noOfShufflePieces = static_cast<int>(std::count_if(board.begin(), board.end(), isShuffled));
    Board::wc().animateShuffleBox();
    co_await seconds(boxOpeningTime);

    animScript->doAnim(animType::NOMOREMOVES, Cell{});
    for (Board& cell : board) {
        // Tested afresh at its turn, as the waits in this loop give the cell time to change.
        if (!isShuffled(cell)) continue;
        co_await seconds(pieceInterval);
        // The new colours are random and may again leave no move; the next search finds out, and
        // shufflesInARow limits the repeats.
        cell.reset(pieceTypes[PieceCode::Plain], ranType());
    }

    startRoutine(makeShuffleFalse(std::max(shortestFreeze, Board::shuffleRoundTrip(noOfShufflePieces))));
    if (animScript->ShuffleRotator) animScript->ShuffleRotator->setActive(true);
    Log::info("On Board reset..");
    KelmRelay::onComboEnd();
    KelmRelay::onBoardReset();
    ++shufflesInARow;
    isCheckingPossibleMoves = false;
    co_await seconds(rotatorTime);
    if (animScript->ShuffleRotator) animScript->ShuffleRotator->setActive(false);
}

Routine GameManager::makeShuffleFalse(float waitTime) {
    return Board::shuffleAnimCompleted(waitTime);
}
