#include "pieces/TimerBombPiece.h"

#include <algorithm>

#include "board/GameManager.h"
#include "board/KelmRelay.h"
#include "board/PieceTracker.h"
#include "goals/WinningConditions.h"
#include "metagame/onMouseDownFun.h"
#include "pieces/SpecialFive.h"
#include "platform/Log.h"
#include "platform/render/Label.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace {

constexpr int highestNumber = 10;
constexpr float burstScale = 2;

/// A treasure that has reached its goal cell is counted only by the tracker's next pass.
bool isTreasureArriving(const WinningConditions& goals) {
    return std::ranges::any_of(goals.treasureList, [&](const PiecePtr& treasure) {
        return std::ranges::count(goals.MyTreasurePanels, treasure->master->arrayRef) > 0;
    });
}

}  // namespace

// The start values are kept by cell, so the piece takes its own before anything can move it.
void TimerBombPiece::onGameStart(Board& board) {
    board.piece->tracker()->Counter = gm().BombTimer[board.arrayRef];
    showCounter(*board.piece);
}

void TimerBombPiece::onPieceCreated(GamePiece& /*gp*/) {
    Log::info("--------Created bomb tile..");
}

void TimerBombPiece::onPieceDestroyed(GamePiece& /*gp*/) {
    Log::info("--- Timer bomb destroyed");
}

void TimerBombPiece::onBoardStabilize(Board& board) {
    PieceTracker& tracker = *board.piece->tracker();
    const bool moveIsOver = GameManager::PlayerMadeAMoveCheck && !SpecialFive::BoardShouldNotStable;
    if (tracker.isStabilized && moveIsOver) --tracker.Counter;
    if (tracker.Counter <= 0) checkTocallFail(board);
    showCounter(*board.piece);
    tracker.isStabilized = true;
}

void TimerBombPiece::showCounter(GamePiece& piece) {
    int& counter = piece.tracker()->Counter;
    counter = std::clamp(counter, 0, highestNumber);
    if (Label* number = piece.thisPiece->getInChildren<Label>()) number->setNumber(counter);
}

void TimerBombPiece::checkTocallFail(Board& board) {
    Log::info("{}timerBomb checlToCallFail ", TimerStop);
    if (std::exchange(TimerStop, true) || gm().gameState != GameState::GameActive) return;

    onMouseDownFun::EndCLick = true;
    gm().canMove = false;
    Tween::scaleTo(*board.piece->thisPiece, Axes::onlyXY(burstScale, burstScale));
    startRoutine(endLevel());
}

// The move that ran the countdown out still counts in full: if it met every goal, the level is won.
Routine TimerBombPiece::endLevel() {
    WinningConditions& goals = wc();
    do co_await nextFrame();
    while (!KelmRelay::isStabled || SpecialFive::BoardShouldNotStable || isTreasureArriving(goals));

    if (goals.goalsMet()) onMouseDownFun::EndCLick = false;  // the winner gets the bonus specials
    goals.checkGameOver();
}
