/*
 * Builds the title from LevelNo, less challengeOffset in challenge mode: with an offset of 100,
 * 107 gives "Level 7".
 */
#include "goals/LevelTitle.h"

#include "metagame/LController.h"
#include "metagame/LoadThisLevel.h"
#include "metagame/TargetBoard.h"

std::string levelTitle() {
    const int offset = LController::ChallengeMode ? LoadThisLevel::challengeOffset : 0;
    return "Level " + std::to_string(TargetBoard::LevelNo - offset);
}
