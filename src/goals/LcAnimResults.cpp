/*
 * Keeps the best scores, in memory and in Prefs, and passes them on to the backend.
 * recordBestScore loads both arrays and must run first, since bestOfMapLevel reads High_Score and
 * gives 0 while that is empty. Map levels and challenges have separate arrays, both updated
 * through keepIfBest.
 */
#include <algorithm>

#include "board/DruskLevelParserXML.h"
#include "board/GameManager.h"
#include "board/KelmUtils.h"
#include "goals/LcAnim.h"
#include "goals/PlayedLevel.h"
#include "metagame/LController.h"
#include "platform/render/Label.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "services/StoreManager.h"
#include "social/InitializeBackendUser.h"

namespace {

// A starting length, not a limit: growTo makes room for challenge 21 in an array of 20.
constexpr int usualChallengeCount = 20;

void growTo(std::vector<int>& scores, int size) {
    // Only ever lengthens, filling with zeros, so scores beyond the given size survive.
    if (std::ssize(scores) < size) scores.resize(size);
}

/// Stores the level's score as entry `number` (from 1) of the array when it beats the one there.
void keepIfBest(std::vector<int>& scores, const char* key, int number) {
    if (number < 1) return;
    growTo(scores, number);
    // An equal score is not stored again. For number 5 and three entries, the array first grows to
    // five, the new ones 0, so a score of 1200 wins and lands at index 4.
    if (scores[number - 1] >= KelmUtils::gm->score) return;
    scores[number - 1] = static_cast<int>(KelmUtils::gm->score);
    Prefs::setIntArray(key, scores);
}

void sendBestScore(int best) {
    if (!InitializeBackendUser::mee) return;
    InitializeBackendUser::mee->saveUserDataToBackend(
        InitializeBackendUser::bestScoreKey(DruskLevelParserXML::currentLevel), best);
}

}  // namespace

void LcAnim::recordBestScore() {
    High_Score = Prefs::getIntArray(StoreManager::BEST_SCORES, 0, LController::totallevels);
    DailyHigh_score = Prefs::getIntArray(StoreManager::DAILY_BEST_SCORE, 0, usualChallengeCount);
    if (isChallenge()) {
        keepIfBest(DailyHigh_score, StoreManager::DAILY_BEST_SCORE, challengeNumber());
    } else {
        SetHighScoresOnUpdate();
        keepIfBest(High_Score, StoreManager::BEST_SCORES, DruskLevelParserXML::currentLevel);
    }
}

// An update of the level file may have added levels since the array was made.
void LcAnim::SetHighScoresOnUpdate() {
    growTo(High_Score, LController::totallevels);
    Prefs::setIntArray(StoreManager::BEST_SCORES, High_Score);
}

int LcAnim::bestOfMapLevel() const {
    const int level = DruskLevelParserXML::currentLevel;
    // Level 3 reads index 2. A level outside the array counts as having no score.
    return level >= 1 && level <= std::ssize(High_Score) ? High_Score[level - 1] : 0;
}

void LcAnim::showAndSendBestScore() {
    const int best = bestOfMapLevel();
    const Record* record = InitializeBackendUser::currentRecord();
    const std::string key = InitializeBackendUser::bestScoreKey(DruskLevelParserXML::currentLevel);
    // The label shows the higher of the two: 900 here and 1500 in the record gives 1500. Without a
    // record, or without this key in it, the local best stands.
    BestScore->setNumber(record ? std::max(best, record->integer(key).value_or(0)) : best);
    BestScore->object().setActive(true);
    sendBestScore(best);
}

void LcAnim::delayAnalytics() {
    // Needs High_Score as recordBestScore left it; on an empty array this would send 0.
    sendBestScore(bestOfMapLevel());
    InitializeBackendUser::storeAnlyticsData("LC");
}
