/*
 * Builds the starting board from lists of digits that share one index per cell. setupGamePanels
 * has to run first: it puts the panels into the cells and the special kinds into pieceScripts, and
 * setupGamePieces relies on both. The pieces then get their kinds and fixed colours, and isManual
 * remembers which cells the level decided. The last step breaks up lines by changing other cells,
 * so that the level's own choices survive.
 */
#include "board/BoardLayout.h"

#include <algorithm>

#include "board/BoardPanel.h"
#include "board/DruskLevelParserXML.h"
#include "board/GameManager.h"
#include "board/PanelDefinition.h"
#include "pieces/TimerBombPiece.h"
#include "pieces/Zov_charpiece.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/scene/SceneObject.h"

namespace {

// The frame is placed from the floor tiles, which the cells only get when the game starts.
constexpr float frameDelay = 0.02f;
constexpr int colourShifts = 9;

}  // namespace

int BoardLayout::cellCount() const {
    return gm->boardWidth * gm->boardHeight;
}

// The lists run from the top row down while y grows upwards: on a board 7 wide and 9 high,
// position 0 is cell (0, 8) and position 10 is (3, 7).
Cell BoardLayout::cellAt(int position) const {
    return {position % gm->boardWidth, gm->boardHeight - 1 - position / gm->boardWidth};
}

void BoardLayout::setupGamePanels() {
    if (randomOnStart) randomize();

    Log::info("--- BoardLayout pieceSripts length::{}", pieceScripts.size());
    // Makes room for the two fixed codes written below without dropping any kind the scene has
    // set.
    pieceScripts.resize(std::max<std::size_t>(pieceScripts.size(), PieceCode::Countdown + 1));
    pieceScripts[PieceCode::Character] = gm->pieceManager->get<Zov_charpiece>();
    pieceScripts[PieceCode::Countdown] = gm->pieceManager->get<TimerBombPiece>();

    for (int position = 0; position < cellCount(); ++position) {
        Board& cell = gm->board[cellAt(position)];
        cell.panel = std::make_unique<BoardPanel>(panelScripts[panelArray[position]], pStrength[position] - 1, &cell);
    }
    callAfter(frameDelay, &BoardLayout::BoxBorder);
}

void BoardLayout::setupGamePieces() {
    Log::info("--------setupGamePieces");
    // A tutorial needs its very colours. Elsewhere only the pattern is fixed, and the colours change from play to play.
    const bool isTutorial = DruskLevelParserXML::currentLevelVo.showhelp > 0;
    const int shift = Random::range(0, colourShifts);
    isManual = Grid<char>(gm->boardWidth, gm->boardHeight);
    // Fills a missing or short list with 0, which fixes no colour outside a tutorial.
    colorArray.resize(cellCount());

    for (int position = 0; position < cellCount(); ++position) {
        Board& cell = gm->board[cellAt(position)];
        const int kind = pieceArray[position];
        const int colour = colorArray[position];
        // Must come before the colour test, which reads the kind that this call may have changed.
        if (kind != PieceCode::Plain) cell.setSpecialPiece(pieceScripts[kind], pStrength[position]);

        const bool fixesColour = cell.isFilled() && !cell.pd()->isSpecial && (isTutorial || colour != 0);
        // One shift serves the whole board, so equal digits stay equal: with 5 colours and a shift
        // of 3, digit 1 becomes 4 and digit 4 becomes 2.
        if (fixesColour) cell.piece->slotNum = isTutorial ? colour : (colour + shift) % gm->NumOfActiveType;
        isManual[cell.arrayRef] = kind != PieceCode::Plain || fixesColour;
    }
    postPrestartMatch();
}

void BoardLayout::postPrestartMatch() {
    gm->removeStartingLines([this](Cell cell) { return findPrematches(cell); });
}

bool BoardLayout::findPrematches(Cell cell) {
    Board& first = gm->board[cell];
    // A cell fixed by the level may start a line even when its piece cannot be matched.
    if (!first.isFilled() || (!first.canBeMatched() && !isManual[cell])) return false;
    return gm->breakUpLine(
        first, [this](const Board& other) { return other.panel->pnd->hasStartingPiece && !isManual[other.arrayRef]; });
}
