/*
 * Judges whether the level's goals are met and whether its limit has run out. Two routines under
 * one tag do the work: timer counts the used seconds, and routineCheck sets the done flags and, on
 * a settled board, either wins or lets CheckAddMovesTime see whether an offer is due. Both end
 * once isGameOver is set, so play can go on after an offer only if that flag is cleared and
 * restartChecks starts them anew. The per-frame update redraws counters and decides nothing.
 */
#include "goals/WinningConditions.h"

#include <algorithm>

#include "board/DruskLevelParserXML.h"
#include "board/GameManager.h"
#include "board/KelmRelay.h"
#include "pieces/SpecialFive.h"
#include "pieces/TimerBombPiece.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/render/Label.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "services/FadeImage.h"
#include "services/StoreManager.h"

namespace {

constexpr int characterLooks = 3;
constexpr int fewMoves = 5;
constexpr float fewSeconds = 6;
constexpr float colourCheckDelay = 1;
constexpr const char* checksTag = "checks";

void show(SceneObject* object, bool shown) {
    if (object) object->setActive(shown);
}

void show(Label* label, bool shown) {
    if (label) label->object().setActive(shown);
}

/// Shows what is left of a merge or character goal and keeps its lifetime tally. True once nothing is left.
bool countDown(Label* text, int wanted, int collected, const std::string& tallyKey) {
    // A goal without a label counts as met at once, so it cannot hold up the win.
    if (!text) return true;
    text->setNumber(std::max(wanted - collected, 0));
    // The tally grows by one for each call that finds something collected, not by the amount:
    // calls at 0, 1 and 2 collected add 2 in total.
    if (collected > 0) Prefs::setInt(tallyKey, Prefs::getInt(tallyKey) + 1);
    return collected >= wanted;
}

}  // namespace

void WinningConditions::wake() {
    obj = this;
    gm = object().get<GameManager>();
    if (FadeImage::Instance) FadeImage::Instance->SetFade(false);
}

void WinningConditions::start() {
    charToCome = Random::range(0, characterLooks);

    TimeNMoveAnim();
    showLimit();
    show(treasureLabel, isTreasureGame);
    show(treasureText, isTreasureGame);
    if (isGetTypesGame && !Scenes::find("CollectGamePanel"))
        Log::error(
            "you have moved/renamed the left panel for \"Get types\" game.please revise Winning Conditions script!");

    setUpTypes();
    ShowHintTarget();
    // The periodic check does not look at merges or characters. These calls mark a goal the level
    // does not have as done; without them goalsMet would stay false.
    collectMerge();
    collectChar();

    // The treasure collector below carries no tag, so restartChecks leaves it running.
    startRoutine(timer(), checksTag);
    if (isTreasureGame) startRoutine(collectTreasure());
    startRoutine(routineCheck(), checksTag);
}

// The counts do not wait for a check: the player expects a move to count at once, and the clock to tick evenly.
void WinningConditions::update() {
    if (countsColours()) showColourCounts();
    if (isEnding) return;  // the bonus counts the limit down itself
    if (isTimerGame)
        showSeconds(secondsLeft());
    else if (isMaxMovesGame)
        showMovesLeft();
}

void WinningConditions::showLimit() {
    show(timeLabel, isTimerGame);
    show(timeText, isTimerGame);
    show(movesLabel2, !isTimerGame);
    show(movesText, !isTimerGame);
    showSeconds(secondsLeft());
}

void WinningConditions::restartChecks() {
    // A routine still in its wait would wake to a cleared isGameOver and carry on beside the new
    // one; two timers would count two seconds for every one that passes.
    stopRoutines(checksTag);
    startRoutine(routineCheck(), checksTag);
    startRoutine(timer(), checksTag);
}

bool WinningConditions::boardIsSettled() {
    return KelmRelay::isStabled && !SpecialFive::BoardShouldNotStable;
}

int WinningConditions::movesLeft() const {
    return allowedMoves - gm->moves;
}

bool WinningConditions::CanMakeMove() const {
    // TimerStop bars moves only where moves are the limit; with a timer the clock alone decides.
    return isTimerGame ? secondsLeft() > 0 : movesLeft() > 0 && !TimerBombPiece::TimerStop;
}

Routine WinningConditions::routineCheck() {
    while (!isGameOver) {
        if (isTimerGame) checkTime();
        checkScore();
        if (isMaxMovesGame && !isTimerGame) checkMoves();
        checkShaded();
        if (countsColours()) {
            co_await seconds(colourCheckDelay);
            // The level may have ended or the clock run out during the wait, so both are looked at
            // again. With checkSpeed at 1, a colour level is judged about every two seconds.
            if (isGameOver) break;
            if (isTimerGame) checkTime();
        }
        checkNumsOfType();
        checkTreasures();

        if (boardIsSettled()) {
            // The score and the glass may have moved on during the wait above; a won level must never see an offer.
            if (!goalsMet()) {
                CheckAddMovesTime();
            } else if (gm->currentCombo == 0) {
                // With the goals met but a combo still running, the win is left to a later round.
                win();
            }
        }
        co_await seconds(checkSpeed);
    }
}

// A second is counted once it has passed, or seconds that were bought would be one short.
Routine WinningConditions::timer() {
    while (true) {
        co_await seconds(1);
        if (isGameOver) co_return;
        // The clock holds during a pause and stops at the limit: from 0 of 120 seconds, the 120th
        // unpaused tick is the last that counts.
        if (!GameManager::gamePaused && timeKeeper < TimeGiven) timeKeeper += 1;
    }
}

void WinningConditions::checkTime() {
    if (GameManager::gamePaused) return;
    const float left = secondsLeft();
    // Time is up only on a settled board, so cascades already under way can still meet a goal.
    if (left <= 0 && boardIsSettled()) btimedone = true;
    if (timeText && left > 0 && left < fewSeconds) pulse(*timeText, &WinningConditions::indicateTime);
}

void WinningConditions::showSeconds(float left) {
    // This format drops needless decimals: 42.0 reads 42, and a negative rest reads 0.
    if (timeText) timeText->text = fmt::format("{:.7g}", std::max(left, 0.f));
}

void WinningConditions::checkMoves() {
    const int left = movesLeft();
    if (left <= 0 && boardIsSettled()) {
        // The pause also halts timer; resume lifts it once more moves are paid for.
        GameManager::gamePaused = true;
        bmovesdone = true;
        Log::info("movesover");
    }
    if (movesText && left > 0 && left <= fewMoves) pulse(*movesText, &WinningConditions::indicatemoves);
}

void WinningConditions::showMovesLeft() {
    if (movesText) movesText->setNumber(std::max(movesLeft(), 0));
}

void WinningConditions::checkScore() {
    if (!isScoreGame || gm->score >= scoreToReach) bscoredone = true;
}

void WinningConditions::checkShaded() {
    if (!isClearShadedGame || DruskLevelParserXML::currentLevelVo.ShaddedpanelCount <= 0) bshadeddone = true;
}

void WinningConditions::checkTreasures() {
    if (!isTreasureGame || treasuresLeft() == 0) btreasuresdone = true;
}

// On a rescue level the colours only help the animal.
bool WinningConditions::countsColours() const {
    return isGetTypesGame && !DruskLevelParserXML::isanimalRescueGame;
}

int WinningConditions::colourSlotsInPlay() const {
    // The smallest of the three keeps every index inside numToGet and the label arrays: 6 active
    // colours with 9 goal slots and 9 entries give 6.
    return std::min({gm->NumOfActiveType, colourGoalCount, static_cast<int>(numToGet.size())});
}

void WinningConditions::checkNumsOfType() {
    if (countsColours() && !btypesdone) {
        // One colour that falls short leaves the flag unset until a later check; a slot with a
        // goal of 0 passes.
        for (int colour = 0; colour < colourSlotsInPlay(); ++colour)
            if (gm->matchCount[colour] < numToGet[colour]) return;
        Log::info("----- winning conditions btypesdone 2");
    }
    btypesdone = true;
}

void WinningConditions::showColourCounts() {
    for (int colour = 0; colour < colourSlotsInPlay(); ++colour) {
        const int left = numToGet[colour] - gm->matchCount[colour];
        const std::string text = fmt::format("{} ", std::max(left, 0));
        if (desc[colour]) desc[colour]->text = text;
        // Unlike the panel, the pop-up text is not rewritten at zero: with 10 wanted and 12
        // cleared, the panel shows 0 and this one keeps its last positive count.
        if (hintTargetText[colour] && left > 0) hintTargetText[colour]->text = text;
    }
}

void WinningConditions::collectMerge() {
    if (!ismergeGame || countDown(MergeText, numOfmerges, MergesCollected, StoreManager::CherryUsed))
        mergegamedone = true;
}

void WinningConditions::collectChar() {
    Log::info("characters caught: {} of {}", charsCollected, numOfChar);
    if (!isCharGame || countDown(CharText, numOfChar, charsCollected, StoreManager::ClimbingUsed)) CharGamedone = true;
}

bool WinningConditions::goalsMet() {
    checkScore();
    checkShaded();
    checkNumsOfType();
    checkTreasures();

    const LevelVO& level = DruskLevelParserXML::currentLevelVo;
    // A single obstacle of any kind blocks the win: counts of 0, 2, 0 and 0 give 2.
    const bool obstaclesLeft = std::max({level.rockCount, level.lockCount, level.FrozenCount, level.BearCount}) > 0;
    // On a rescue level the result is false whatever the flags say, so such a level is not won
    // through this check.
    return bscoredone && bshadeddone && btypesdone && btreasuresdone && mergegamedone && CharGamedone &&
           !obstaclesLeft && !DruskLevelParserXML::isanimalRescueGame;
}

void WinningConditions::win() {
    // An ending already claimed by a loss, a quit or an earlier win must not be turned into a new
    // win.
    if (isEnding) return;
    islevelfinish = true;
    gm->canMove = false;
    startRoutine(gameOver(/*isOverd=*/false, 0));
    Log::info("lvlcomplete");
}
