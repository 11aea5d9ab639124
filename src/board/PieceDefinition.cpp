/*
 * Gathers the runs of like pieces through a cell along four axes and hands them to the game
 * manager, which judges them for one kind of piece.
 */
#include "board/PieceDefinition.h"

#include "board/GameManager.h"
#include "board/KelmUtils.h"

namespace {

// Empty unless the two sides together make a line of three with the root.
BoardList lineThrough(const Board& root, BoardDirection oneSide, BoardDirection otherSide) {
    BoardList line = root.colourRun(oneSide, root.piece->slotNum);
    for (Board* cell : root.colourRun(otherSide, root.piece->slotNum)) line.push_back(cell);
    // The runs leave out the root, so two cells are enough: one on the left and one on the right
    // are kept, a lone neighbour is dropped.
    if (line.size() < 2) line.clear();
    return line;
}

}  // namespace

GameManager& PieceDefinition::gm() {
    return *KelmUtils::gm;
}

const Template& PieceDefinition::getSkin(int num) {
    // A number outside the list, a negative one included, makes at() throw.
    return skin.at(static_cast<std::size_t>(num));
}

bool PieceDefinition::checkPattern(Cell root, int checkNum) {
    const Board& cell = gm().board[root];
    if (!gm().pieceTypes[checkNum]->createdByMatch || !cell.canBeMatched()) return false;

    using enum BoardDirection;
    const MatchLines lines{
        .linkedCubesX = lineThrough(cell, Left, Right),
        .linkedCubesY = lineThrough(cell, Top, Bottom),
        .linkedCubesTRBL = lineThrough(cell, TopRight, BottomLeft),
        .linkedCubesTLBR = lineThrough(cell, TopLeft, BottomRight),
    };
    return gm().validateMatch(checkNum, root, lines);
}
