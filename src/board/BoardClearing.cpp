// The ways in which a cell loses or changes its piece.

#include "board/Board.h"

#include "board/BoardPanel.h"
#include "board/DruskLevelParserXML.h"
#include "board/GameManager.h"
#include "board/PanelDefinition.h"
#include "goals/WinningConditions.h"
#include "metagame/Extrapack_btns.h"
#include "pieces/PieceTags.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "services/StoreManager.h"

// isActive is set here but not cleared, so a cell already waiting for its match test answers true
// even when the panel ignored the hit.
bool Board::panelHit() {
    if (panel->gotHit()) isActive = true;
    return isActive;
}

void Board::SplashDamage() {
    if (panel->splashDamage()) isActive = true;
    if (isFilled()) pd()->splashDamage(*this);
}

// Fires the piece's power. True when that leaves the caller nothing to clear: the piece waits for a timed destroy,
// or its own blast has come back to it.
bool Board::powerTakesOver() {
    // The power may empty this very cell before it returns, which is why isFilled is asked again
    // afterwards.
    if (pd()->performPower(arrayRef)) piece->markedForDestroy = true;
    return !isFilled() || piece->markedForDestroy;
}

// Counts the character but leaves its piece in place; removing it is up to the caller.
bool Board::catchCharacter() {
    if (!piece->hasTag(PieceTags::character) || wc().ZovCharEscaped) return false;
    GamePiece::countCaughtCharacter();
    return true;
}

void Board::destroyBox() {
    // The mark keeps a piece that waits for its timed destroy from being cleared, and from firing
    // its power, a second time.
    if (justCreated() || !panel->isDestructible() || !isFilled() || piece->markedForDestroy) return;
    if (!pd()->isDestructible) {
        panelHit();
        return;
    }
    if (!piece->thisPiece || powerTakesOver()) return;

    // The flight copies its name, sprite and position from the piece's object, so it must start
    // before the piece is destroyed. Advancing the spare afterwards gives the next cleared cell
    // another object to fly.
    flyToGoals();
    gm->advanceSpare();
    pd()->splashDamage(*this);
    if (catchCharacter())
        Log::info("{}call new character  {}", DruskLevelParserXML::currentLevelVo.CharCount, wc().charsCollected);
    isFalling = false;
    panelHit();
    // In play a colour clearer stays to send out its sparks, and its own routine takes it away.
    if (!piece->hasTag(PieceTags::colourClearer) || gm->gameState == GameState::GameFinalizing) piece->destroy();
}

void Board::forceDestroyBox() {
    if (!isFilled() || !piece->thisPiece || piece->markedForDestroy || powerTakesOver()) return;
    isFalling = false;
    // With this power selected, a true answer from panelHit ends the clearing here, and the piece
    // stays.
    if (Extrapack_btns::selectedPowerIs == StoreManager::LOLYPOP && panelHit()) return;

    if (catchCharacter()) Log::info("call new character  Zov_charpiece");
    panelHit();
    if (piece->hasTag(PieceTags::colourClearer) && gm->gameState == GameState::GameFinalizing) {
        gm->DestroyItZov(*piece);
    } else {
        piece->destroy();
    }
}

// Ends a timed destroy. The mark is lifted first, and the power is not fired again, since it went
// off when the piece was marked.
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

// The old piece's power goes off before the change. Its result is ignored, because the piece is
// replaced either way.
void Board::convertToSpecial(PieceDefinition* kind, int newSlotNum) {
    if (isFilled()) pd()->performPower(arrayRef);
    convertToSpecialNoDestroy(kind, newSlotNum);
}

void Board::convertToSpecialNoDestroy(PieceDefinition* kind, int newSlotNum) {
    if (!piece) return;
    // The same GamePiece lives on through the change, so pointers to it stay good; its old form is
    // destroyed before it takes the new colour and kind.
    piece->destroy();
    piece->slotNum = newSlotNum;
    piece->specialMe(kind);
}

void Board::setSpecialPiece(PieceDefinition* kind, int timerVal) {
    if (!panel->pnd->hasStartingPiece) return;
    // The bounds test lets a list too short for the code simply answer no.
    const auto isKind = [&](std::size_t code) { return code < gm->pieceTypes.size() && kind == gm->pieceTypes[code]; };

    piece->removePiece();
    if (isKind(PieceCode::Countdown)) {
        Log::info("This is timer bomb piece{}", timerVal);
        gm->BombTimer[arrayRef] = timerVal;
    }
    if (kind->isSpecial) {
        // These two kinds choose their own skin; other special kinds get a random colour, and a
        // kind that is not special keeps the slotNum it had.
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
    // A filled cell keeps its GamePiece, which changes kind and flies through the shuffle box. An
    // empty one gets a new piece, without a flight.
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
