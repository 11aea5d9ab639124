#include "board/GameManager.h"
#include "goals/ComboPopUp.h"
#include "goals/PopUpNavigator.h"
#include "goals/WinningConditions.h"
#include "metagame/onMouseDownFun.h"
#include "platform/Log.h"
#include "services/ListenerClass.h"
#include "services/StoreManager.h"
#include "services/VoskEvents.h"

namespace {

constexpr float stopDelay = 0.2f;
constexpr float offerDelay = 2;

}  // namespace

void WinningConditions::CheckAddMovesTime() {
    if (gm->currentCombo != 0 || !(isTimerGame ? btimedone : bmovesdone)) return;
    // The last move may have brought a treasure home since the collector's round; the next check judges that board.
    if (isTreasureGame && bringInTreasures()) return;
    startRoutine(PopUpCheck(isTimerGame ? Limit::Time : Limit::Moves));
}

Routine WinningConditions::PopUpCheck(Limit t) {
    Log::info("-----PopUpCheck---");
    co_await seconds(stopDelay);
    // A swap made in the last moment, or a merge that is counted late, may still win: the next check judges that.
    if (isGameOver || !boardIsSettled() || goalsMet()) co_return;
    isGameOver = isoutofMovesAndTime = true;
    Log::info("POPUPCHEK RUNN");
    if (onMouseDownFun::EndCLick) co_return;

    co_await seconds(offerDelay);
    if (islevelfinish || isEnding || !PopUpNavigator::obj) co_return;
    if (t == Limit::Moves) {
        PopUpNavigator::obj->showNoMovesPop();
    } else {
        Log::info("GOT IN TIME BASE>>>>>>>>>>>>>>>>>>>");
        PopUpNavigator::obj->showNoTimePop();
    }
}

bool WinningConditions::GAMECONTINUE() {
    if (!awaitsAnswer() || !StoreManager::GETMOVES()) return false;
    bmovesdone = false;
    allowedMoves += extraMoves;
    resume(VoskEvents::MOVES_BUY_STATUS);
    return true;
}

bool WinningConditions::TIME_GAMECONTINUE() {
    if (!awaitsAnswer() || !StoreManager::GETTIME()) return false;
    btimedone = false;
    AddExtraTime(extraSeconds);
    resume(VoskEvents::TIME_BUY_STATUS);
    return true;
}

void WinningConditions::AddExtraTime(int secs) {
    timeKeeper = TimeGiven - static_cast<float>(secs);
    showSeconds(secondsLeft());
}

void WinningConditions::resume(const char* event) {
    GameManager::gamePaused = isGameOver = isoutofMovesAndTime = false;
    // The board does not shuffle while an offer is up, so it has to look for a move again.
    gm->notifyBoardHasChanged();
    restartChecks();
    ListenerClass::sendEventTypeOf(event, true);
}

void WinningConditions::GAMEOVER(int extra) {
    if (isEnding) return;
    btimedone = true;
    gm->moves = 0;
    if (isTimerGame) {
        timeKeeper -= static_cast<float>(extra);
    } else {
        allowedMoves = extra;
    }
    if (ComboPopUp::obj) startRoutine(ComboPopUp::obj->displayCombo(1));
    const bool lost = isTimerGame ? secondsLeft() <= 0 : allowedMoves <= 0;
    startRoutine(gameOver(lost, 0));
}
