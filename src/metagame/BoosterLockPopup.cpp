/*
 * Shows which level unlocks a power and holds the game paused until the pop-up is hidden.
 */
#include "metagame/BoosterLockPopup.h"

#include "board/GameManager.h"
#include "metagame/TargetBoard.h"
#include "platform/render/Label.h"
#include "platform/scene/SceneObject.h"

void BoosterLockPopup::start() {
    // No index equals -1, so every description goes off.
    showOnly(-1);
    object().setActive(false);
}

void BoosterLockPopup::ShowBoosterLockpopup(int no, const std::string& bsname, int lno) {
    // Returns before touching the pause, so a running help keeps its own state.
    if (TargetBoard::IsHelpShowing) return;
    object().setActive(true);
    showOnly(no);
    BoosterName->text = bsname;
    UnlockText->text = "Unlocks After Level " + std::to_string(lno);
    GameManager::gamePaused = true;
}

void BoosterLockPopup::HideBoosterLockpopup() {
    object().setActive(false);
    GameManager::gamePaused = false;
}

void BoosterLockPopup::showOnly(int no) {
    for (int index = 0; index < std::ssize(LockBooster); ++index) LockBooster[index]->setActive(index == no);
}
