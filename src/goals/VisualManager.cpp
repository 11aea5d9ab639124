/*
 * Hands the combo banner to the board once, at start, then rewrites the score, moves and target
 * texts from the board's counters every gameUpdateSpeed seconds until the game state is GameOver.
 */
#include "goals/VisualManager.h"

#include "board/GameManager.h"
#include "board/KelmUtils.h"
#include "goals/ComboPopUp.h"
#include "goals/WinningConditions.h"
#include "platform/render/Label.h"
#include "platform/scene/SceneObject.h"

void VisualManager::start() {
    SyncReferences();
    startRoutine(GUIUpdate());
}

void VisualManager::SyncReferences() {
    if (comboTxtObject) KelmUtils::gm->comboScript = comboTxtObject->get<ComboPopUp>();
}

Routine VisualManager::GUIUpdate() {
    while (KelmUtils::gm->gameState != GameState::GameOver) {
        txtUpdate();
        co_await seconds(KelmUtils::gm->gameUpdateSpeed);
    }
}

void VisualManager::txtUpdate() {
    if (scoreTxtObject) scoreTxtObject->setNumber(KelmUtils::gm->score);
    if (movesTxtObject) movesTxtObject->setNumber(KelmUtils::gm->moves);

    const int target = object().get<WinningConditions>()->scoreToReach;
    // A target of 0 or less means no score goal, so the target board is hidden instead of showing
    // a zero.
    if (TargetTxtObject && target > 0) {
        TargetTxtObject->setNumber(target);
    } else if (TargetBoard) {
        TargetBoard->setActive(false);
    }
}
