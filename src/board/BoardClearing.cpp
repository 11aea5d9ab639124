// The ways in which a cell loses or changes its piece.

#include "board/Board.h"

#include "board/BoardPanel.h"
#include "board/GameManager.h"
#include "board/PanelDefinition.h"
#include "goals/WinningConditions.h"
#include "metagame/Extrapack_btns.h"
#include "pieces/PieceTags.h"
#include "platform/Random.h"
#include "services/StoreManager.h"

bool Board::panelHit() {
    if (panel->gotHit()) isActive = true;
    return isActive;
}

void Board::SplashDamage() {
    if (panel->splashDamage()) isActive = true;
    if (isFilled()) pd()->splashDamage(*this);
}

// False when there is nothing left to clear: the piece waits for a timed destroy, or its power has come back to it.
bool Board::firePower() {
    if (!isFilled() || !piece->thisPiece || piece->markedForDestroy) return false;
    if (pd()->performPower(arrayRef)) piece->markedForDestroy = true;
    return isFilled() && !piece->markedForDestroy;
}

void Board::catchCharacter() {
    if (piece->hasTag(PieceTags::character) && !wc().ZovCharEscaped) GamePiece::countCaughtCharacter();
}

void Board::destroyBox() {
    if (justCreated() || !panel->isDestructible() || !isFilled() || piece->markedForDestroy) return;
    if (!pd()->isDestructible) {
        panelHit();
        return;
    }
    if (!firePower()) return;

    flyToGoals();
    gm->advanceSpare();
    pd()->splashDamage(*this);
    catchCharacter();
    isFalling = false;
    panelHit();
    // In play a colour clearer stays to send out its sparks, and its own routine takes it away.
    if (!piece->hasTag(PieceTags::colourClearer) || gm->gameState == GameState::GameFinalizing) piece->destroy();
}

void Board::forceDestroyBox() {
    if (!firePower()) return;
    isFalling = false;
    if (Extrapack_btns::selectedPowerIs == StoreManager::LOLYPOP && panelHit()) return;

    catchCharacter();
    panelHit();
    if (piece->hasTag(PieceTags::colourClearer) && gm->gameState == GameState::GameFinalizing) {
        gm->DestroyItZov(*piece);
    } else {
        piece->destroy();
    }
}

void Board::destroyMarked() {
    if (piece) {
        piece->markedForDestroy = false;
        catchCharacter();
        piece->destroy();
    }
    isFalling = false;
    panelHit();
}

void Board::destroyAfterSomeTime() {
    if (piece) piece->destroy();
}

void Board::convertToSpecial(PieceDefinition* kind) {
    if (piece) convertToSpecial(kind, piece->slotNum);
}

void Board::convertToSpecial(PieceDefinition* kind, int newSlotNum) {
    if (isFilled()) pd()->performPower(arrayRef);
    convertToSpecialNoDestroy(kind, newSlotNum);
}

void Board::convertToSpecialNoDestroy(PieceDefinition* kind, int newSlotNum) {
    if (!piece) return;
    piece->destroy();
    piece->slotNum = newSlotNum;
    piece->specialMe(kind);
}

void Board::setSpecialPiece(PieceDefinition* kind, int timerVal) {
    if (!panel->pnd->hasStartingPiece) return;
    const auto isKind = [&](std::size_t code) { return code < gm->pieceTypes.size() && kind == gm->pieceTypes[code]; };

    piece->removePiece();
    if (isKind(PieceCode::Countdown)) gm->BombTimer[arrayRef] = timerVal;
    if (kind->isSpecial) {
        const bool picksItsLook = isKind(PieceCode::ColourClearer) || isKind(PieceCode::SixLine);
        piece->slotNum = picksItsLook ? kind->skinToUseDuringSpawn(arrayRef) : Random::range(0, gm->NumOfActiveType);
    }
    piece->pd = kind;
}

void Board::createObject(PieceDefinition* kind, int skinNum) {
    setPiece(std::make_shared<GamePiece>(kind, this, skinNum, position));
    isFalling = false;
    isActive = true;
}

void Board::reset(PieceDefinition* kind, int skinNum) {
    if (!panel->isFillable()) return;
    if (isFilled()) {
        piece->resetMe(kind, skinNum);
        gm->startRoutine(shuffleEffect(piece->thisPiece));
    } else {
        createObject(kind, skinNum);
        piece->init();
    }
    isFalling = false;
    isActive = true;
}
