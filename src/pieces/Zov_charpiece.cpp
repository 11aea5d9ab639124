/*
 * Raises a climbing character by a row on a settled board and loses the level when it gets away
 * over the top. onBoardStabilize picks the step: a climb below the top row, an escape attempt in
 * it, and, apart from both, the conversion of a companion cell. The flags it reads are static, so
 * a step taken for one character changes what the next one does.
 */
#include "pieces/Zov_charpiece.h"

#include "board/GameManager.h"
#include "board/PieceTracker.h"
#include "goals/WinningConditions.h"
#include "pieces/SpecialFive.h"
#include "pieces/TreasurePiece.h"
#include "platform/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace {

constexpr Cell companionCell{3, 0};

constexpr Vec3 climbStretch{1, 2, 1};
constexpr float climbStretchTime = 2;

constexpr float leapHeight = 5;
constexpr float leapTime = 0.8f;
constexpr float exitX = -12;
constexpr float exitTime = 0.5f;
constexpr Vec3 escapeScale{3};
constexpr float lossDelay = 0.5f;

}  // namespace

void Zov_charpiece::onPieceCreated(GamePiece& gp) {
    // These flags are shared, so a newcomer also cancels a climb still pending for characters
    // already on the board.
    ReadyForDie = false;
    switchChar = false;
    wc().CharList.push_back(gp.shared_from_this());
}

void Zov_charpiece::onPieceDestroyed(GamePiece& /*gp*/) {
    Log::info("--- climbingObj destroyed");
}

void Zov_charpiece::onBoardStabilize(Board& board) {
    // The pass goes up each column, so it meets a character again that has just started to climb.
    if (board.isFalling) return;

    Log::info("A character at ({}, {}); time to climb: {}, another is due: {}", board.arrayRef.x, board.arrayRef.y,
              switchChar, wc().callNewCharpiece);
    if (switchChar && isInTopRow(board))
        tryToEscape(board);
    else if (switchChar)
        climb(board);
    if (wc().callNewCharpiece) callCompanion();
}

void Zov_charpiece::tryToEscape(Board& board) {
    // The board lies still while sparks fly, but one of them may be about to catch this character.
    if (SpecialFive::BoardShouldNotStable) return;
    // The first pass in the top row finds false, sets true and spares the character; the next
    // finds true and lets it escape, unless a climb has cleared the flag in between.
    if (std::exchange(ReadyForDie, true)) checkTocallFail(board);
}

void Zov_charpiece::climb(Board& board) {
    ReadyForDie = false;
    const Cell above{board.arrayRef.x, board.arrayRef.y + 1};
    Log::info("It climbs to ({}, {})", above.x, above.y);
    Tween::punchScale(*board.piece->thisPiece, climbStretch, {.time = climbStretchTime});
    board.piece->tracker()->ZovricSwap(board.arrayRef, above);
}

void Zov_charpiece::callCompanion() {
    if (!gm().board.contains(companionCell)) return;

    // A converted treasure could never be brought in.
    const Board& cell = gm().board[companionCell];
    if (cell.isFilled() && !cell.holds<Zov_charpiece>() && !cell.holds<TreasurePiece>()) cell.piece->specialMe(this);
}

void Zov_charpiece::checkTocallFail(Board& board) {
    // A false flag cancels one escape and arms itself again, so the following call goes through if
    // the game is active.
    if (!std::exchange(Charcheckgotofail, true) || gm().gameState != GameState::GameActive) return;

    WinningConditions& goals = wc();
    goals.ZovCharEscaped = true;
    goals.allowedMoves = 0;
    goals.TimeGiven = 0;

    SceneObject& character = *board.piece->thisPiece;
    Tween::moveBy(character, {0, leapHeight, 0}, {.time = leapTime});
    // The delay equals the 0.8 s of the leap, so the run to the side starts when the leap ends and
    // is over after 1.3 s.
    Tween::moveTo(character, Axes::onlyX(exitX), {.time = exitTime, .delay = leapTime});
    Tween::scaleTo(character, escapeScale);
    loseLevel(lossDelay);
}
