// The match loop: finding lines, clearing them and scoring them.

#include "board/GameManager.h"

#include <algorithm>

#include "board/BoardPanel.h"
#include "board/DruskLevelParserXML.h"
#include "board/KelmRelay.h"
#include "goals/ComboPopUp.h"
#include "goals/bar.h"
#include "platform/GameTime.h"
#include "services/AudioPlayer.h"

namespace {

constexpr int pointsPerUnit = 10;
constexpr float idleDelay = 2;

bool isLoneLineOfThree(const MatchLines& lines) {
    std::size_t cells = 0;
    for (const BoardList* line : lines.all()) cells += line->size();
    // The lists leave out the root, so two cells here make a line of three.
    return cells <= 2;
}

}  // namespace

Routine GameManager::boardCheckLooper() {
    do {
        co_await seconds(matchCheckSpeed);
        if (!Board::IsShuffling) boardChecker();
    } while (gameState != GameState::GameOver);
}

void GameManager::boardChecker() {
    // The last kinds have the largest shapes, so they get the first pick.
    if (KelmRelay::CanCheckPossibleMatches)
        for (int kind = static_cast<int>(pieceTypes.size()) - 1; kind >= 0; --kind) offerActiveCellsTo(kind);
    // A flag lasts for one pass. A cell passed over because it was falling gets it back from
    // endStep when its piece lands.
    for (Board& cell : board) cell.isActive = false;
}

void GameManager::offerActiveCellsTo(int kind) {
    for (Board& cell : board) {
        if (!cell.isActive || cell.isFalling || !cell.isFilled()) continue;
        if (!pieceTypes[kind]->checkPattern(cell.arrayRef, kind)) continue;
        // A claimed root is not offered to the kinds still to come in this pass.
        cell.isActive = false;
        // The gate is read once per pass, so the remaining kinds still get their turn; later
        // passes offer nothing until it is opened again.
        KelmRelay::CanCheckPossibleMatches = false;
    }
}

bool GameManager::validateMatch(int checkNum, Cell root, const MatchLines& lines) {
    PieceDefinition& kind = *pieceTypes[checkNum];
    // A refusal returns before the combo and the score below are touched.
    if (!kind.matchConditions(root, lines)) return false;

    const int num = kind.scorePerCube;
    audioScript->matchSoundFx.play();
    increaseCombo();
    increaseScore(num, root);
    splashFromHere(root);

    // The root must not fall away before it has turned into its special.
    if (checkNum != PieceCode::Plain) startRoutine(keepBusy(timeValidateMatch + GameTime::frameTime, &board[root]));

    // Longer lines stay while their pieces slide together.
    const bool atOnce = gameState != GameState::GameActive || isLoneLineOfThree(lines);
    for (const BoardList* line : lines.all()) {
        for (Board* cell : *line) {
            if (atOnce) {
                cell->destroyBox();
                splashFromHere(cell->arrayRef);
                increaseScore(num, cell->arrayRef);
            } else {
                cell->isActive = false;
                cell->isBeingDelayed = true;
                // Score and splash are left to destroyInTime, which deals with them after the
                // delay.
                destroyInTime(*cell, timeValidateMatch, num);
            }
        }
    }
    return true;
}

bool GameManager::checkThisPosition(Cell cell, int mType, Check dir) const {
    return board.contains(cell) && checkThisPosition(&board[cell], mType, dir);
}

bool GameManager::checkThisPosition(const Board* cell, int type, Check dir) const {
    if (!cell || !cell->isFilled() || !cell->panel->isSwitchable()) return false;
    // The side that the piece comes from does not count: that is where the other piece goes.
    const auto count = [&](Axis::Side side, Axis::Side opposite) {
        return dir == opposite.entry ? 0 : cell->colourRun(side.direction, type).size();
    };
    // Two matching neighbours and the piece itself make three. One to the left and one to the
    // right are enough; one to the left and one above are not, since each axis is counted by
    // itself.
    return std::any_of(boardAxes.begin(), boardAxes.end(),
                       [&](Axis axis) { return count(axis.one, axis.other) + count(axis.other, axis.one) >= 2; });
}

void GameManager::increaseScore(int num, Cell /*cell*/) {
    // The relay may change the amount first: if it hands back 6, the player gets 60 points.
    const int points = KelmRelay::onScoreIssue(num) * pointsPerUnit;
    callAfter(idleDelay, &GameManager::GotoIdle);
    fillStarBar(points);
    score += points;
}

void GameManager::fillStarBar(int points) {
    constexpr float fillAtStarsScore = 98;
    const int starsScore = DruskLevelParserXML::currentLevelVo.starsScoreNumber;

    bar::gemscore = static_cast<float>(points);
    // The level's star score is worth 98 units of bar: 50 points towards 1000 add 4.9. A star
    // score of zero or less adds nothing, which also avoids the division.
    bar::scalevalue = starsScore > 0 ? bar::gemscore * fillAtStarsScore / static_cast<float>(starsScore) : 0;
    bar::barDisplay += bar::scalevalue;
    if (bar::barDisplay > bar::fullFill) {
        bar::barDisplay = bar::fullFill;
    } else if (bar::bars) {
        bar::bars->localScale = {bar::barDisplay, bar::thickness, 0};
    }

    // Clearing the flag through the reference lets each star be awarded once. One large gain can
    // earn several stars, as all three are tested on each call.
    const auto award = [](bool& isDue, float fill, void (bar::*show)()) {
        if (!isDue || bar::barDisplay < fill) return;
        isDue = false;
        if (bar::obj) (bar::obj.get()->*show)();
    };
    award(starOne, bar::starFills[0], &bar::ShowOneStar);
    award(starTwo, bar::starFills[1], &bar::ShowTwoStar);
    award(starThree, bar::starFills[2], &bar::ShowThreeStar);
}

void GameManager::increaseCombo() {
    ++currentCombo;
    KelmRelay::onCombo();
    if (currentCombo > 1 && comboScript) comboScript->stopRoutines(ComboPopUp::routineTag);
    maxCombo = std::max(maxCombo, currentCombo);
}

void GameManager::splashFromHere(Cell cell) {
    // The neighbours take the splash damage; the cell itself does not.
    for (Board* neighbour : board[cell].allNeighbourBoards) neighbour->SplashDamage();
}
