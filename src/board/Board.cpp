/*
 * Links the cells of the board to their neighbours and answers what matching and gravity ask of
 * them. A new cell has its position and score label, but its neighbour pointers stay null until
 * initNeighbourReferences, and its panel must be in place before init or the gravity rules, which
 * dereference it unchecked. The walks over the board follow those pointers until one is null, so
 * they need no check of coordinates. The rules combine the state of the piece with the answers of
 * the panel.
 */
#include "board/Board.h"

#include <algorithm>

#include "board/BoardPanel.h"
#include "board/GameManager.h"
#include "board/KelmUtils.h"
#include "board/PanelDefinition.h"
#include "board/PieceTracker.h"
#include "goals/HUDPopUp.h"
#include "goals/VisualManager.h"
#include "goals/WinningConditions.h"
#include "platform/Log.h"

// Members are initialised in the order of their declaration, so gm is already set when position
// calls through it.
Board::Board(GameManager& gameManager, Cell boardPosition, Vec3 pos)
    : gm(&gameManager),
      arrayRef(boardPosition),
      localPos(pos),
      position(gm->object().localToWorld().point(Vec2{pos}), gm->object().position().z + pos.z) {
    createScoreLabel();
}

Board::Board(Board&&) noexcept = default;
Board::~Board() = default;

WinningConditions& Board::wc() {
    return *KelmUtils::wc;
}

void Board::createScoreLabel() {
    if (!KelmUtils::vm || !KelmUtils::vm->scoreHUD) return Log::error("The score label template is missing");
    scoreHUD = KelmUtils::vm->scoreHUD.instantiate(position, &gm->object()).get<HUDPopUp>();
    if (!scoreHUD) Log::error("The score label template has no HUDPopUp");
}

// Null empties the cell. Otherwise the piece and its tracker learn their new cell here; a plain
// assignment to piece would leave them with the old one.
void Board::setPiece(PiecePtr newPiece) {
    piece = std::move(newPiece);
    if (!piece) return;
    piece->master = this;
    if (PieceTracker* tracker = piece->tracker()) tracker->arrayRef = arrayRef;
}

void Board::setJustCreated(bool created) {
    if (isFilled()) piece->justCreated = created;
}

void Board::init() {
    if (piece) piece->init();
    panel->initPanels();
    if (isFilled()) pd()->onGameStart(*this);
    panel->pnd->onGameStart(*this);
}

void Board::initNeighbourReferences() {
    // Adds the neighbour to the list and returns it. Beyond the edge it adds nothing and gives
    // null.
    const auto link = [this](int dx, int dy) -> Board* {
        const Cell cell{arrayRef.x + dx, arrayRef.y + dy};
        return gm->board.contains(cell) ? allNeighbourBoards.emplace_back(&gm->board[cell]) : nullptr;
    };
    top = link(0, 1);
    bottom = link(0, -1);
    if (gm->boardType == BoardType::Square) {
        right = link(1, 0);
        left = link(-1, 0);
        return;
    }
    // Odd columns stand half a cell lower than even ones.
    const int lower = arrayRef.x % 2 == 1 ? -1 : 0;
    // Cell (1, 3) gets (2, 2) and (2, 3) on its right, while cell (2, 3) gets (3, 3) and (3, 4).
    bottomRight = link(1, lower);
    bottomLeft = link(-1, lower);
    topRight = link(1, lower + 1);
    topLeft = link(-1, lower + 1);
}

// On a square board the four diagonals are null, on the other kind Left and Right are.
Board* Board::boardEnumToReference(BoardDirection bd) const {
    switch (bd) {
        case BoardDirection::Top: return top;
        case BoardDirection::Bottom: return bottom;
        case BoardDirection::Left: return left;
        case BoardDirection::Right: return right;
        case BoardDirection::BottomRight: return bottomRight;
        case BoardDirection::BottomLeft: return bottomLeft;
        case BoardDirection::TopLeft: return topLeft;
        case BoardDirection::TopRight: return topRight;
    }
    return nullptr;
}

Board* Board::getBoardFromDirection(BoardDirection bd, int distance) const {
    // The first step is taken here, so a distance of 1 or less gives the adjacent cell.
    Board* cell = boardEnumToReference(bd);
    for (int taken = 1; cell && taken < distance; ++taken) cell = cell->boardEnumToReference(bd);
    return cell;
}

BoardList Board::getAllBoardInDirection(BoardDirection bd) const {
    BoardList cells;
    for (Board* cell = boardEnumToReference(bd); cell; cell = cell->boardEnumToReference(bd)) cells.push_back(cell);
    return cells;
}

BoardList Board::colourRun(BoardDirection bd, int slotNum) const {
    BoardList run;
    for (Board* cell = boardEnumToReference(bd); cell; cell = cell->boardEnumToReference(bd)) {
        // canBeMatched has to come first: it is what guarantees a piece to read slotNum from.
        if (!cell->canBeMatched() || cell->piece->slotNum != slotNum) break;
        run.push_back(cell);
    }
    return run;
}

bool Board::causesLandslideEffect() const {
    return (isFilled() && pd()->landslideEffect) || panel->isSolid();
}

bool Board::allowGravity() const {
    return panel->isStealable() && isFilled() && !isFalling && pendingHits == 0 && pd()->allowGravity;
}

// The panel is asked first, since being asked is what makes a portal pass its piece on.
bool Board::replacementNeeded() const {
    return panel->allowsGravity() && isVacant();
}

bool Board::canBeMatched(bool /*fromSuggestPiece*/) const {
    // The panel is tested before preStartMatched, which dereferences it, and that call in turn
    // proves the piece for the tests after it.
    return panel && preStartMatched() && !piece->justCreated && !piece->markedForDestroy && !pd()->isSpecial;
}

bool Board::preStartMatched() const {
    return isFilled() && panel->isMatchable();
}
