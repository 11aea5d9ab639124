/*
 * Deals with the lives page first and the social pop-up second, so one start can bring up both.
 * The static flag outlives the component, which keeps a later start in the same run from trying
 * the pop-up again.
 */
#include "social/randomFBPopup.h"

#include "goals/WinningConditions.h"
#include "metagame/Buttonlives.h"
#include "metagame/TargetBoard.h"
#include "platform/storage/Prefs.h"
#include "services/StoreManager.h"

void randomFBPopup::start() {
    TargetBoard& board = *TargetBoard::obj;
    if (StoreManager::NoOfLives <= 0) {
        board.HideChallengeMode();
        board.HideTarget();
        Buttonlives::obj->ShowLifepage();
    }

    // Odd means off, and a missing key reads as 1, so the pop-up stays off until an even number
    // such as 2 is stored.
    const bool switchedOff = Prefs::getInt("fbloginandinvite", 1) % 2 != 0;
    if (switchedOff || RandomPopup) return;
    if (!WinningConditions::Maxlevelplayed && !board.powerupUnlock) board.ShowFBpopup();
    RandomPopup = true;
}
