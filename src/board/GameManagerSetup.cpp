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

struct Booster {
    int (*selected)();
    void (*deduct)();
    int pieceCode;
};

constexpr std::array boosters{
    Booster{StoreManager::GET_BOOSTER1_SELECTED, StoreManager::DEDUCT_A_BOOSTER1, PieceCode::ColourClearer},
    Booster{StoreManager::GET_BOOSTER2_SELECTED, StoreManager::DEDUCT_A_BOOSTER2, PieceCode::ColumnClearer},
    Booster{StoreManager::GET_BOOSTER3_SELECTED, StoreManager::DEDUCT_A_BOOSTER3, PieceCode::RowClearer},
};

// Sets a goal's switch, and its amount when the level asks for any.
template <class Amount>
void setGoal(bool& isGoal, Amount& amount, int asked) {
    isGoal = asked > 0;
    if (isGoal) amount = static_cast<Amount>(asked);
}

}  // namespace

void GameManager::PreGameBoosters() {
    for (const Booster& booster : boosters) {
        if (booster.selected() < 1 || !placeBooster(booster.pieceCode)) continue;
        booster.deduct();
        // A tutorial points at fixed pieces, and one of them may just have been replaced.
        DruskLevelParserXML::currentLevelVo.showhelp = 0;
    }
}

bool GameManager::placeBooster(int pieceCode) {
    constexpr int tries = 101;
    constexpr int skippedAtTop = 10;
    constexpr int skippedAtBottom = 8;
    const auto& panels = TargetBoard::PregameValues[RowList::Panels];
    auto& pieces = TargetBoard::PregameValues[RowList::Pieces];
    const int count = static_cast<int>(panels.size());
    const bool isTiny = count <= skippedAtTop + skippedAtBottom;

    for (int attempt = 0; attempt < tries; ++attempt) {
        for (int i = isTiny ? 0 : Random::range(skippedAtTop, count - skippedAtBottom); i < count; ++i) {
            if (panels[i] != PanelCode::Basic || pieces[i] != PieceCode::Plain) continue;
            pieces[i] = pieceCode;
            return true;
        }
    }
    return false;
}

void GameManager::setAllXMLValues() {
    const LevelVO& level = DruskLevelParserXML::currentLevelVo;
    NumOfActiveType = level.activeCandyNums;
    boardWidth = level.bwidth;
    boardHeight = level.bheight;

    const auto& rows = TargetBoard::PregameValues;
    BoardLayout& layout = *object().get<BoardLayout>();
    layout.panelArray = rows[RowList::Panels];
    layout.pStrength = rows[RowList::Strengths];
    layout.pieceArray = rows[RowList::Pieces];
    if (level.showhelp > 0) layout.colorArray = rows[RowList::Colours];

    WinningConditions& goals = Board::wc();
    goals.allowedMoves = level.moves;
    setGoal(goals.isScoreGame, goals.scoreToReach, level.score);
    setGoal(goals.isTimerGame, goals.TimeGiven, level.timebase);
    setGoal(goals.isTreasureGame, goals.numOfTreasures, level.treasuresCount);
    setGoal(goals.isCharGame, goals.numOfChar, level.CharCount);
    setGoal(goals.ismergeGame, goals.numOfmerges, level.mergeCount);
    if (goals.isTreasureGame) goals.maxOnScreen = level.treasuresonStage;
    if (level.isGlassToBreak) {
        goals.isClearShadedGame = true;
        Log::info("Target::: Break all Glasses to Complete level");
    }
    goals.isGetTypesGame = !level.collectTargets.empty();
    if (goals.isGetTypesGame) goals.numToGet = pushToAry(level.collectTargets);
}

std::vector<int> GameManager::pushToAry(std::vector<int> targets) const {
    const int count = std::max(static_cast<int>(targets.size()), NumOfActiveType);
    targets.resize(std::max(count, WinningConditions::colourGoalCount));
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
    for (Board& cell : board) {
        cell.createObject(pieceTypes[PieceCode::Plain], ranType());
        cell.initNeighbourReferences();
    }
}

Vec3 GameManager::cellCentre(Cell cell) const {
    constexpr float hexColumnPitch = 0.865f;
    constexpr float hexStagger = 0.25f;
    Vec2 centre = Vec2{cell.x, cell.y} - Vec2{boardWidth - 1, boardHeight - 1} / 2.f;
    if (boardType == BoardType::Hexagon) {
        centre.x *= hexColumnPitch;
        centre.y += cell.x % 2 == 0 ? hexStagger : -hexStagger;
    }
    return {centre * size, 0};
}

void GameManager::preGameSetup() {
    BoardLayout& layout = *object().get<BoardLayout>();
    layout.setupGamePanels();
    if (eliminatePreStartMatch && NumOfActiveType >= 2) removeStartingMatches();
    layout.setupGamePieces();
    createSpares();
}

void GameManager::removeStartingMatches() {
    constexpr int maxTries = 10'000;
    auto cell = board.begin();
    for (int tries = 0; cell != board.end(); ++tries) {
        if (tries == maxTries) return Log::error("failed to eliminate pre-start match...");
        cell = findPrematches(cell->arrayRef) ? board.begin() : cell + 1;
    }
}

bool GameManager::findPrematches(Cell cell) {
    Board& first = board[cell];
    if (!first.canBeMatched()) return false;

    // The directions that the board's geometry lacks give empty runs.
    using enum BoardDirection;
    for (const BoardDirection direction : {Top, TopLeft, TopRight, Right}) {
        const BoardList run = first.colourRun(direction, first.piece->slotNum);
        if (run.size() < 2) continue;
        const auto holdsPiece = [](const Board* each) { return each->panel->pnd->hasStartingPiece; };
        Board* replaced = holdsPiece(run[1]) ? run[1] : holdsPiece(run[0]) ? run[0] : &first;
        replaced->createObject(pieceTypes[PieceCode::Plain], ranType());
        return true;
    }
    return false;
}

void GameManager::createSpares() {
    for (Ref<SceneObject>& spare : _dummypieces) {
        spare = pieceTypes[PieceCode::Plain]->getSkin(0).instantiate();
        if (auto* collider = spare->get<BoxCollider>()) collider->setEnabled(false);
        DeactivateObj(*spare);
    }
}
