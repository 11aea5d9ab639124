/*
 * Turns pointer events on single pieces into swaps and into the use of a selected power. A press
 * either starts a slide or launches the power; with a slide under way, the next piece entered asks
 * the game manager for the swap. The slide's state is static because the press and the entry reach
 * two different trackers, while isPressed belongs to the one piece that was pressed.
 */
#include "board/PieceTracker.h"

#include <algorithm>

#include "board/GameManager.h"
#include "board/KelmRelay.h"
#include "board/KelmUtils.h"
#include "goals/WinningConditions.h"
#include "metagame/Extrapack_btns.h"
#include "platform/Log.h"
#include "services/AudioPlayer.h"
#include "services/StoreManager.h"

namespace {

bool areNeighbours(Cell first, Cell second) {
    const BoardList& around = PieceTracker::gm().board[first].allNeighbourBoards;
    return std::any_of(around.begin(), around.end(), [&](const Board* cell) { return cell->arrayRef == second; });
}

bool isPowerSelected() {
    const std::string& key = Extrapack_btns::selectedPowerIs;
    return key != "None" && key != "none" && !key.empty();
}

void hideMarker() {
    if (KelmUtils::gm && KelmUtils::gm->selecetedcandyobj) KelmUtils::gm->selecetedcandyobj->setActive(false);
}

}  // namespace

GameManager& PieceTracker::gm() {
    return *KelmUtils::gm;
}

void PieceTracker::onPointerDown() {
    constexpr float powerDelay = 0.5f;
    if (GameManager::gamePaused) return;

    Extrapack_btns::powerOnpanel = "None";
    gm().audioScript->switchSoundFx.play();
    isPressed = true;
    if (SceneObject* marker = gm().selecetedcandyobj) {
        marker->setActive(true);
        marker->setPosition({Vec2{object().position()}, marker->position().z});
    }

    // With a power selected no slide begins, so moving on to a neighbour cannot also swap.
    isBeingDragged = !isPowerSelected();
    if (isBeingDragged) {
        dragOrigin = arrayRef;
    } else if (Extrapack_btns::selectedPowerIs == StoreManager::FREESWITCH) {
        makedelay();
    } else {
        Log::info("delay");
        callAfter(powerDelay, &PieceTracker::makedelay);
    }
}

void PieceTracker::onPointerEnter() {
    // Coming back onto the starting piece leaves the slide open.
    if (!isBeingDragged || arrayRef == dragOrigin) return;
    // These refusals do not end the slide either: a piece entered later can still complete it.
    if (Board::IsShuffling || GameManager::gamePaused || !KelmUtils::wc->CanMakeMove()) return;

    // A slide ends at the first other piece, neighbour or not.
    endSlide();
    if (areNeighbours(dragOrigin, arrayRef)) gm().draggedFromHere(dragOrigin, arrayRef);
}

// Also behind a pop-up: a mouse enters pieces without being pressed, and would swap them once the pop-up has closed.
void PieceTracker::onPointerUp() {
    isPressed = false;
    endSlide();
}

// A piece that is cleared under the finger never hears of the release.
void PieceTracker::onDisable() {
    // Only the pressed piece may do this, since ending the slide here would cancel one begun on
    // another piece.
    if (isPressed) onPointerUp();
}

void PieceTracker::onClick() {
    if (!GameManager::gamePaused) KelmRelay::onPieceClick(arrayRef);
}

void PieceTracker::endSlide() {
    isBeingDragged = false;
    hideMarker();
}

void PieceTracker::ZovricSwap(Cell bb, Cell aa) {
    if (areNeighbours(bb, aa)) gm().draggedFromHere(bb, aa, GameManager::Mover::Character);
}
