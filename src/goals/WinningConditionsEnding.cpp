/*
 * Carries a level from its last verdict to the result page. The routine gameOver claims the
 * ending, locks the board, celebrates a win, turns the unused moves or seconds into specials,
 * fires them and calls finish, which shows the page and, after a win, unlocks the next level.
 * Between these steps it polls the board, since each fired special can set off cascades. A
 * fallback timer forces finish if they never end, while abandon ends the level without reaching
 * finish at all.
 */
#include <algorithm>
#include <array>

#include "board/CustomAnimations.h"
#include "board/DruskLevelParserXML.h"
#include "board/GameManager.h"
#include "board/KelmRelay.h"
#include "board/ShuffleAnimation.h"
#include "goals/FlumberEffect.h"
#include "goals/LcAnim.h"
#include "goals/PlayedLevel.h"
#include "goals/PopUpNavigator.h"
#include "goals/WinningConditions.h"
#include "goals/bar.h"
#include "metagame/onMouseDownFun.h"
#include "pieces/NormalPiece.h"
#include "pieces/Zov_charpiece.h"
#include "platform/Random.h"
#include "platform/render/Label.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"
#include "services/AudioPlayer.h"
#include "services/StoreManager.h"
#include "services/UIResolutionSet.h"
#include "social/InitializeBackendUser.h"

namespace {

constexpr float usualPause = 0.3f, escapePause = 1;
constexpr float celebrationTime = 2.5f;
constexpr float longestEnding = 120;
constexpr float restPoll = 0.5f, slowRestPoll = 1, settlePoll = 0.25f;
constexpr int conversionsPerBatch = 5;
constexpr float conversionInterval = 0.5f;
constexpr Vec2 counterPlace{-7.5f, 14.5f};
// Shorter than conversionInterval, so one special has been placed before the next conversion picks
// its cell.
constexpr float bonusFlightTime = 0.2f;
constexpr std::array bonusKinds{PieceCode::RowClearer, PieceCode::ColumnClearer, PieceCode::Bomb};
constexpr int maxColourClearerSkips = 50;

void unlockNextLevel() {
    const int level = DruskLevelParserXML::currentLevel;
    if (isChallenge()) {
        const int open = Prefs::getInt(StoreManager::levelsUnlockedDaillyChallenge);
        // Replaying an older challenge unlocks nothing: with 4 stored, winning number 4 stores 5
        // and winning number 3 changes nothing.
        if (challengeNumber() >= open) Prefs::setInt(StoreManager::levelsUnlockedDaillyChallenge, open + 1);
    } else if (level >= Prefs::getInt(StoreManager::levelsUnlockedStr)) {
        // Reached only when the level is at or past the stored one: with 7 stored, winning level 7
        // stores 8, and a replay of level 5 leaves everything as it was.
        Prefs::setInt(StoreManager::levelsUnlockedStr, level + 1);
        WinningConditions::Maxlevelplayed = true;
        if (InitializeBackendUser::mee)
            InitializeBackendUser::mee->saveUserDataToBackend(StoreManager::levelsUnlockedStr, level + 1);
    }
}

}  // namespace

void WinningConditions::checkGameOver() {
    // Nothing happens on a moving board and nothing is queued, so the caller has to ask again
    // later.
    if (!boardIsSettled()) return;
    if (goalsMet()) {
        win();
    } else {
        startRoutine(gameOver(/*isOverd=*/true, 0));
    }
}

void WinningConditions::CallGameOver() {
    // Ends the level as won without looking at the goals.
    startRoutine(gameOver(/*isOverd=*/false, 0));
}

void WinningConditions::abandon() {
    // Claiming the ending turns away later calls of gameOver, and the GameOver state below stops
    // one that is still in its opening delay. The goal check and the clock end through isGameOver.
    isEnding = isGameOver = true;
    gm->canMove = false;
    gm->gameState = GameState::GameOver;
}

Routine WinningConditions::gameOver(bool isOverd, float aa) {
    // The flag is taken before the first wait, so a second call returns at once even while the
    // first is still delayed.
    if (std::exchange(isEnding, true)) co_return;
    co_await seconds(aa);
    if (gm->gameState == GameState::GameOver) co_return;  // the player quit in the meantime
    gm->canMove = false;
    gm->gameState = GameState::GameFinalizing;
    isGameOver = true;
    if (PopUpNavigator::obj) PopUpNavigator::obj->closePauseMenus();
    // There is no way out of the ending, and with three colours on a wide board its cascades may never die down.
    callAfter(longestEnding, [this, isOverd] {
        // Once finish has run, the state is GameOver and this does nothing. Otherwise the routines
        // are stopped first, so that gameOver cannot wake later and call finish a second time.
        if (gm->gameState != GameState::GameFinalizing) return;
        stopAllRoutines();
        finish(isOverd);
    });
    co_await seconds(Zov_charpiece::Charcheckgotofail ? usualPause : escapePause);

    if (!isOverd) {
        startRoutine(showFlumber(0));
        co_await seconds(celebrationTime);
    }
    // With EndCLick set, both the bonus and the last pops are skipped; finish clears it for the
    // next level.
    if (!onMouseDownFun::EndCLick) {
        if (specialTheLeftovers) {
            co_await untilAtRest(restPoll);
            // The time bonus spends this copy and leaves the clock alone, whereas the moves bonus
            // lowers allowedMoves itself.
            remainingTime = secondsLeft();
            if (isTimerGame || isMaxMovesGame) co_await spendLeftovers(isTimerGame ? Limit::Time : Limit::Moves);
        }
        co_await finalPops();
    }
    finish(isOverd);
}

Routine WinningConditions::showFlumber(float waitTime) {
    co_await seconds(waitTime);
    if (FlumberEffect::Instance) startRoutine(FlumberEffect::Instance->ShowEffect());
}

Routine WinningConditions::untilAtRest(float pollInterval) {
    while (!gm->checkedPossibleMove) co_await seconds(pollInterval);
}

// Turns what is left of the limit into specials, a batch at a time, and fires each batch before the next.
Routine WinningConditions::spendLeftovers(Limit limit) {
    const bool timed = limit == Limit::Time;
    while (true) {
        while (!boardIsSettled()) {
            // With nothing left to convert there is no need to wait here, as finalPops waits for
            // the board itself.
            if (timed ? remainingTime < 1 : movesLeft() < 1) co_return;
            co_await seconds(settlePoll);
        }
        if (!hasRemainingSpecials()) {
            // With 12 moves left at one per special, the batches are 5, 5 and 2. The third attempt
            // of the last batch fails and leaves the routine, so those two specials are left to
            // finalPops.
            for (int made = 0; made < conversionsPerBatch; ++made) {
                if (!(timed ? convertTime() : convertMoves())) co_return;
                co_await seconds(conversionInterval);
            }
        }
        while (hasRemainingSpecials()) {
            // Marked unsettled by hand, so that the loop above does not take the board for settled
            // before it has reacted to the pop.
            KelmRelay::isStabled = false;
            popASpecialPiece();
            co_await seconds(gm->gameUpdateSpeed);
        }
    }
}

Routine WinningConditions::finalPops() {
    co_await untilAtRest(popSpecialsBeforeEnd ? restPoll : slowRestPoll);
    while (popSpecialsBeforeEnd && hasRemainingSpecials()) {
        popASpecialPiece();
        co_await seconds(gm->gameUpdateSpeed);
        co_await untilAtRest(restPoll);
    }
}

bool WinningConditions::convertTime() {
    if (remainingTime < 1) return false;
    startRoutine(randomSpecialABoard());
    // A rest smaller than the price still buys a special: at 5 seconds each, 12 seconds go to 7, 2
    // and -3, which makes three, and the counter shows 0.
    remainingTime -= secondsPerSpecial;
    showSeconds(remainingTime);
    return timeText != nullptr;
}

bool WinningConditions::convertMoves() {
    if (movesLeft() <= 0) return false;
    startRoutine(randomSpecialABoard());
    allowedMoves -= movesPerSpecial;
    showMovesLeft();
    return movesText != nullptr;
}

Routine WinningConditions::randomSpecialABoard() {
    Board* cell = getRandomBoard();
    // A board without normal pieces has nothing to convert, so no sound or spark is started.
    if (!cell) co_return;
    gm->audioScript->convertingSpecialFx.play();
    gm->animScript->doAnim(animType::CONVERTSPEC, cell->arrayRef);
    if (splPieceConvertObj) {
        const Vec3 from{UIResolutionSet::newPosX(counterPlace.x), counterPlace.y, 0};
        SceneObject& spark = splPieceConvertObj.instantiate(from);
        Tween::moveTo(spark, cell->position, {.time = bonusFlightTime});
        spark.destroyAfter(bonusFlightTime);
    }
    co_await seconds(bonusFlightTime);
    // The piece may have been cleared or replaced during the flight, so the cell is tested again
    // before its piece is used.
    if (cell->holds<NormalPiece>())
        cell->convertToSpecialNoDestroy(gm->pieceTypes[Random::pick(bonusKinds)], cell->piece->slotNum);
}

Board* WinningConditions::getRandomBoard() const {
    BoardList plain;
    for (Board& cell : gm->board)
        if (cell.holds<NormalPiece>()) plain.push_back(&cell);
    return plain.empty() ? nullptr : Random::pick(plain);
}

Board* WinningConditions::firstSpecial() const {
    // Indestructible pieces are passed over: popping could not remove them, and the loops that run
    // while specials remain would not end.
    for (Board& cell : gm->board)
        if (cell.isFilled() && !cell.holds<NormalPiece>() && cell.pd()->isDestructible) return &cell;
    return nullptr;
}

bool WinningConditions::hasRemainingSpecials() const {
    return firstSpecial() != nullptr;
}

void WinningConditions::popASpecialPiece() {
    Board* cell = firstSpecial();
    if (!cell) return;
    const auto [PossX, PossY] = cell->arrayRef;

    // A colour clearer keeps its cell until its sparks are done, and must not be fired again meanwhile.
    if (PossX == prevX && PossY == prevY && cell->pd() == gm->pieceTypes[PieceCode::ColourClearer]) {
        // The 50th skip forgets the cell, so the call after it fires the clearer again if it is
        // still there; otherwise a stuck one would hold up the ending.
        if (++PCountt >= maxColourClearerSkips) {
            prevY = -1;
            PCountt = 0;
        }
        return;
    }
    cell->forceDestroyBox();
    gm->notifyBoardHasChanged();
    prevX = PossX;
    prevY = PossY;
}

void WinningConditions::finish(bool lost) {
    // Set first, since this state is what keeps the fallback timer in gameOver from finishing the
    // level again.
    gm->gameState = GameState::GameOver;
    ShuffleAnimation::Instance()->hideShuffleObject();
    onMouseDownFun::EndCLick = false;
    PopUpNavigator* pages = PopUpNavigator::obj;
    if (lost) {
        bar::barDisplay = 0;
        if (pages) pages->ShowLevelFail();
        // A loss leaves here, before the unlock and the challenge reward.
        return;
    }
    // A track that ran out during the bonus must not be started again under the page's own tune.
    if (gm->audioScript->bgmPlayer->isPlaying()) gm->audioScript->toggleBGM();
    if (pages) pages->ShowLeveComplete();
    unlockNextLevel();
    // The reward goes into the frame that stores the challenge's progress, so that no kill can keep the one without
    // the other. The reward box only shows it.
    if (isChallenge()) StoreManager::AddCoins(LcAnim::rewardFor(challengeNumber()));
}
