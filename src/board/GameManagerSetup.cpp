// From the chosen level's record and digits to a board that is ready to start.

#include "board/GameManager.h"

#include <algorithm>

#include "board/BoardLayout.h"
#include "board/BoardPanel.h"
#include "board/CustomAnimations.h"
#include "board/DruskLevelParserXML.h"
#include "board/PanelDefinition.h"
#include "goals/WinningConditions.h"
#include "metagame/TargetBoard.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/input/BoxCollider.h"
#include "services/AudioPlayer.h"
#include "services/StoreManager.h"

namespace {

// What PreGameBoosters needs to treat every booster alike. Without a logName the placing is not
// logged.
struct Booster {
    int (*selected)();
    void (*deduct)();
    int pieceCode;
    const char* logName;
};

// Placed in this order. A placed booster is no longer a plain piece, so a later one cannot
// overwrite it.
constexpr std::array boosters{
    Booster{StoreManager::GET_BOOSTER1_SELECTED, StoreManager::DEDUCT_A_BOOSTER1, PieceCode::ColourClearer, nullptr},
    Booster{StoreManager::GET_BOOSTER2_SELECTED, StoreManager::DEDUCT_A_BOOSTER2, PieceCode::ColumnClearer,
            "spl verticle "},
    Booster{StoreManager::GET_BOOSTER3_SELECTED, StoreManager::DEDUCT_A_BOOSTER3, PieceCode::RowClearer, "spl bomber "},
};

// Writes the booster over a plain piece on plain floor, away from the top and the bottom of the board.
bool place(const Booster& booster, BoardRows& elementsAndGlass) {
    constexpr int tries = 101;
    constexpr int skippedAtTop = 10;
    constexpr int skippedAtBottom = 8;
    const auto& panels = elementsAndGlass[RowList::Panels];
    auto& pieces = elementsAndGlass[RowList::Pieces];
    const int count = static_cast<int>(panels.size());
    // With 18 cells or fewer the two margins leave no index to draw, so the scan starts at 0
    // instead.
    const bool isTiny = count <= skippedAtTop + skippedAtBottom;

    // A start behind the last suitable cell finds nothing, and another draw may begin before it.
    for (int attempt = 0; attempt < tries; ++attempt) {
        // The margins bound the start alone: with 81 cells it is drawn from 10 up to 73, and the
        // scan then runs on towards the end of the list.
        const int randompiece = isTiny ? 0 : Random::range(skippedAtTop, count - skippedAtBottom);
        for (int i = randompiece; i < count; ++i) {
            if (panels[i] != PanelCode::Basic || pieces[i] != PieceCode::Plain) continue;
            pieces[i] = booster.pieceCode;
            if (booster.logName) Log::info("{}{}{}", randompiece, booster.logName, i);
            return true;
        }
    }
    return false;
}

// Sets a goal's switch, and its amount when the level asks for any.
template <class Amount>
void setGoal(bool& isGoal, Amount& amount, int asked) {
    // An amount of 0 turns the goal off and leaves the old amount standing, so readers must look
    // at the switch first.
    isGoal = asked > 0;
    if (isGoal) amount = static_cast<Amount>(asked);
}

}  // namespace

// Changes the level's rows in place, so it has to run before setAllXMLValues copies them into the
// layout.
void GameManager::PreGameBoosters() {
    for (const Booster& booster : boosters) {
        // The order of the tests matters: an unselected booster is never placed, and one that
        // finds no room is not deducted.
        if (booster.selected() < 1 || !place(booster, TargetBoard::PregameValues)) continue;
        booster.deduct();
        // A tutorial points at fixed pieces, and one of them may just have been replaced.
        DruskLevelParserXML::currentLevelVo.showhelp = 0;
    }
}

// Must come before initializeGame, which sizes its grids by the width and height set here.
void GameManager::setAllXMLValues() {
    const LevelVO& level = DruskLevelParserXML::currentLevelVo;
    // pushToAry reads this count further down, so it has to be set by then.
    NumOfActiveType = level.activeCandyNums;
    boardWidth = level.bwidth;
    boardHeight = level.bheight;

    const auto& rows = TargetBoard::PregameValues;
    BoardLayout& layout = *object().get<BoardLayout>();
    layout.panelArray = rows[RowList::Panels];
    layout.pStrength = rows[RowList::Strengths];
    layout.pieceArray = rows[RowList::Pieces];
    // Fixed colours matter only to a level with a tutorial; PreGameBoosters sets showhelp to 0
    // when it has placed a booster, and the colours are then not copied.
    if (level.showhelp > 0) layout.colorArray = rows[RowList::Colours];

    WinningConditions& goals = Board::wc();
    goals.allowedMoves = level.moves;
    setGoal(goals.isScoreGame, goals.scoreToReach, level.score);
    setGoal(goals.isTimerGame, goals.TimeGiven, level.timebase);
    setGoal(goals.isTreasureGame, goals.numOfTreasures, level.treasuresCount);
    setGoal(goals.isCharGame, goals.numOfChar, level.CharCount);
    setGoal(goals.ismergeGame, goals.numOfmerges, level.mergeCount);
    if (goals.isTreasureGame) goals.maxOnScreen = level.treasuresonStage;
    if (goals.isCharGame) Log::info(" char gameeee {}", level.CharCount);
    if (level.isGlassToBreak) {
        goals.isClearShadedGame = true;
        Log::info("Target::: Break all Glasses to Complete level");
    }
    goals.isGetTypesGame = !level.collectTargets.empty();
    if (goals.isGetTypesGame) goals.numToGet = pushToAry(level.collectTargets);
}

// Deals the amounts out to random colours. Targets of 20 and 15 with five active colours become
// 20, 15, 0, 0, 0, and the shuffle may turn them into 0, 15, 0, 20, 0. The list is a copy, so the
// level's own keeps its order.
std::vector<int> GameManager::pushToAry(std::vector<int> targets) const {
    const int count = std::max(static_cast<int>(targets.size()), NumOfActiveType);
    targets.resize(std::max(count, WinningConditions::colourGoalCount));
    // Only the first count entries are mixed; the padding behind them stays 0, so no inactive
    // colour receives an amount.
    for (int k = 0; k < count; ++k) std::swap(targets[k], targets[Random::range(k, count)]);
    return targets;
}

void GameManager::initializeGame() {
    boxPadding = 1 - paddingPercentage / 100;
    pieceTypes = pieceManager->getAll<PieceDefinition>();
    panelTypes = panelManager->getAll<PanelDefinition>();
    audioScript = object().get<AudioPlayer>();
    animScript = object().get<CustomAnimations>();

    BombTimer = Grid<int>(boardWidth, boardHeight);
    board = Grid<Board>(boardWidth, boardHeight, [this](Cell cell) { return Board(*this, cell, cellCentre(cell)); });
    // A second pass, because a cell can refer to its neighbours only when the whole grid exists.
    for (Board& cell : board) {
        cell.createObject(pieceTypes[PieceCode::Plain], ranType());
        cell.initNeighbourReferences();
    }
}

Vec3 GameManager::cellCentre(Cell cell) const {
    constexpr float hexColumnPitch = 0.865f;
    constexpr float hexStagger = 0.25f;
    // Centres the board on the origin: in a row of nine, x runs from -4 to 4, and in a row of
    // eight from -3.5 to 3.5, before the scaling by size.
    Vec2 centre = Vec2{cell.x, cell.y} - Vec2{boardWidth - 1, boardHeight - 1} / 2.f;
    if (boardType == BoardType::Hexagon) {
        centre.x *= hexColumnPitch;
        // Even columns go up by a quarter and odd ones down, so adjacent columns are half a cell
        // apart.
        centre.y += cell.x % 2 == 0 ? hexStagger : -hexStagger;
    }
    return {centre * size, 0};
}

// Needs the grid and the piece types from initializeGame. The panels come first, since the search
// for lines reads them.
void GameManager::preGameSetup() {
    BoardLayout& layout = *object().get<BoardLayout>();
    layout.setupGamePanels();
    removeStartingLines([this](Cell cell) { return findPrematches(cell); });
    layout.setupGamePieces();
    createSpares();
}

void GameManager::removeStartingLines(const std::function<bool(Cell)>& breakUpAt) {
    constexpr int maxTries = 10'000;
    // With a single colour every replacement would complete the same line again.
    if (!eliminatePreStartMatch || NumOfActiveType < 2) return;

    auto cell = board.begin();
    for (int tries = 0; cell != board.end(); ++tries) {
        // Each visited cell counts as a try, not just each replacement: one clean pass over 81
        // cells uses 81. When the tries run out, the remaining lines stay.
        if (tries == maxTries) return Log::error("failed to eliminate pre-start match...");
        // The new piece may make a line of its own, so every replacement starts the scan over.
        cell = breakUpAt(cell->arrayRef) ? board.begin() : cell + 1;
    }
}

bool GameManager::findPrematches(Cell cell) {
    const auto startsWithPiece = [](const Board& other) { return other.panel->pnd->hasStartingPiece; };
    return board[cell].canBeMatched() && breakUpLine(board[cell], startsWithPiece);
}

// Four directions are enough, because every cell gets its turn as the first and a line is found
// from its other end.
bool GameManager::breakUpLine(Board& first, const std::function<bool(const Board&)>& isFree) {
    // The directions that the board's geometry lacks give empty runs.
    using enum BoardDirection;
    for (const BoardDirection direction : {Top, TopLeft, TopRight, Right}) {
        const BoardList run = first.colourRun(direction, first.piece->slotNum);
        // The run leaves out the first cell, so two more of its colour make a line of three.
        if (run.size() < 2) continue;
        // The third cell is preferred: in a line of five, a new colour there leaves only two on
        // either side. If the draw repeats the old colour, the restarted scan finds the line
        // again.
        Board* replaced = isFree(*run[1]) ? run[1] : isFree(*run[0]) ? run[0] : &first;
        replaced->createObject(pieceTypes[PieceCode::Plain], ranType());
        return true;
    }
    return false;
}

void GameManager::createSpares() {
    for (Ref<SceneObject>& spare : _dummypieces) {
        spare = pieceTypes[PieceCode::Plain]->getSkin(0).instantiate();
        // A spare only lends its looks, so it must not take input.
        if (auto* collider = spare->get<BoxCollider>()) collider->setEnabled(false);
        DeactivateObj(*spare);
    }
}
