/*
 * Keeps a piece's kind and colour in step with the scene object that shows it. Every change of
 * look goes through dressMe, which first hands the old object back through destroyCall and then
 * fetches and prepares a new one. Kind and object can part: a null kind marks an empty slot, while
 * a colour clearer at the level's end loses its object and keeps its kind for a while. Giving up
 * an object also tells the game manager that the board has changed, which stops the hint.
 */
#include "board/GamePiece.h"

#include "board/CustomAnimations.h"
#include "board/DruskLevelParserXML.h"
#include "board/GameManager.h"
#include "board/KelmUtils.h"
#include "board/PieceTracker.h"
#include "goals/WinningConditions.h"
#include "pieces/SpecialFive.h"
#include "pieces/TimerBombPiece.h"
#include "pieces/TreasurePiece.h"
#include "pieces/Zov_charpiece.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/input/BoxCollider.h"
#include "platform/scene/Pool.h"

// Creates no object; the piece stays unseen until dressMe runs.
GamePiece::GamePiece(PieceDefinition* newPd, Board* newMaster, int type, Vec3 newPosition)
    : slotNum(type), master(newMaster), pd(newPd), position(newPosition) {}

bool GamePiece::hasTag(std::string_view tag) const {
    return thisPiece && thisPiece->tag == tag;
}

PieceTracker* GamePiece::tracker() const {
    return thisPiece ? thisPiece->get<PieceTracker>() : nullptr;
}

// Some kinds have looks for only some colours, so this may change the piece's colour.
int GamePiece::choosePooledSkin() {
    constexpr int mergeColour = 3;
    constexpr int mergeSkin = 9;
    constexpr int treasureSkin = 7;
    constexpr int figureColours = 4;

    if (is<TreasurePiece>()) return slotNum = treasureSkin;
    // Only the look is exchanged: slotNum stays 3, so the piece still matches by its own colour.
    if (Board::wc().ismergeGame && slotNum == mergeColour && master->gm->gameState != GameState::GameFinalizing)
        return mergeSkin;
    // A colour of 5 is redrawn from 0 to 3, while a colour of 2 is kept.
    if ((is<Zov_charpiece>() || is<TimerBombPiece>()) && slotNum >= figureColours)
        slotNum = Random::range(0, figureColours);
    return slotNum;
}

void GamePiece::dressMe() {
    destroyCall();
    if (!pd) return;

    SceneObject& shown = KelmUtils::isPooling() ? Pool::named(piecePoolName).spawn(pd->getSkin(choosePooledSkin()))
                                                : pd->getSkin(slotNum).instantiate();
    // Stored at once, because tracker() below reads it.
    thisPiece = shown;
    shown.setParent(&master->gm->object());
    shown.setPosition(position);
    // An object from the pool may bring its collider and tracker along, so they are added only
    // where absent.
    if (!shown.get<BoxCollider>()) shown.add<BoxCollider>(Vec2{0});
    if (!tracker()) shown.add<PieceTracker>();
    shown.get<BoxCollider>()->setEnabled(true);
    // A reused tracker may still name the cell of an earlier piece.
    tracker()->arrayRef = master->arrayRef;

    pd->onPieceCreated(*this);
    KelmUtils::autoScalePadded(shown);
    pd->extraPiecePositioning(shown);
}

void GamePiece::destroyCall() {
    if (!thisPiece) return;
    // Before the object can show another piece: the hint may be pulsing it.
    master->gm->notifyBoardHasChanged();
    if (KelmUtils::isPooling()) {
        // Undoes what this use may have left behind, since the next piece takes the object as it
        // comes.
        tracker()->setEnabled(true);
        thisPiece->localScale = Vec3{1};
        Pool::named(piecePoolName).despawn(*thisPiece);
    } else {
        thisPiece->destroy();
    }
    thisPiece = nullptr;
}

void GamePiece::destroy(bool destroyit) {
    if (pd) {
        GameManager& gm = *master->gm;
        // The bound keeps a colour without a slot of its own from writing past matchCount.
        if (!pd->isSpecial && slotNum < GameManager::colourSlotCount) ++gm.matchCount[slotNum];

        // Worked out before the kind is cleared, because is() reads it.
        const bool isBonusClearer = is<SpecialFive>() && gm.gameState != GameState::GameActive;
        if (isBonusClearer && !destroyit) {
            // Without its object nothing can hit it again, so its end must be booked now.
            gm.DestroyItZov(*this);
        } else {
            pd->onPieceDestroyed(*this);
            pd = nullptr;
            if (isBonusClearer) WinningConditions::prevY = -1;
        }
        gm.animScript->doAnim(animType::GLOBALDESTROY, master->arrayRef, slotNum);
    }
    destroyCall();
}

void GamePiece::removePiece() {
    pd = nullptr;
    destroyCall();
}

void GamePiece::resetMe(PieceDefinition* pieceType, int skinNum) {
    if (pd && pd->ignoreReset) return;
    slotNum = skinNum;
    pd = pieceType;
    dressMe();
}

void GamePiece::specialMe(PieceDefinition* specialType) {
    // Compared before the kind is overwritten; dressing a character again as the same kind is no
    // catch.
    if (is<Zov_charpiece>() && specialType != pd) {
        Log::info("{}call new character  while converting to special character",
                  DruskLevelParserXML::currentLevelVo.CharCount);
        countCaughtCharacter();
    }
    pd = specialType;
    dressMe();
}

void GamePiece::countCaughtCharacter() {
    WinningConditions& goals = Board::wc();
    ++goals.charsCollected;
    goals.collectChar();
    // With a CharCount of 3, the first two catches ask for another character and the third does
    // not.
    if (goals.charsCollected >= DruskLevelParserXML::currentLevelVo.CharCount) return;
    Log::info("call new!!");
    goals.callNewCharpiece = true;
}
