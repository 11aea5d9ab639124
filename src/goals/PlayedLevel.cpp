/*
 * Reads the global level state afresh on each call, so the answers follow it as it changes.
 */
#include "goals/PlayedLevel.h"

#include "board/DruskLevelParserXML.h"
#include "metagame/LController.h"
#include "metagame/LoadThisLevel.h"
#include "metagame/TargetBoard.h"

bool isChallenge() {
    return LController::ChallengeMode;
}

// Has a meaning only while isChallenge() holds: with an offset of 100, currentLevel 107 is
// challenge 7.
int challengeNumber() {
    return DruskLevelParserXML::currentLevel - LoadThisLevel::challengeOffset;
}

std::string levelTitle() {
    return "Level " + std::to_string(isChallenge() ? challengeNumber() : TargetBoard::LevelNo);
}
