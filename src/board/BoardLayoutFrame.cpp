/*
 * Draws the frame around the cells that are not holes, either as one box per cell or from separate
 * edges and corners. Both ways read the panel digits to find the shape, but take position and size
 * from the finished cells, so the panels and their floor tiles must exist first. Since everything
 * outside the board reads as a hole, the rim needs no case of its own.
 */
#include "board/BoardLayout.h"
#include "board/BoardPanel.h"
#include "board/BorderController.h"
#include "board/GameManager.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float frameDepth = 26;
// A frame piece is a tenth larger than the floor tile it is sized from.
constexpr float frameOverhang = 1.1f;

/// An edge or a corner of a cell, and the step that crosses it.
struct FramePart {
    // A pointer to member lets one loop serve all sides; it is called on the frame piece just
    // added.
    void (BorderController::*show)();
    int dx, dy;
};

constexpr FramePart edges[] = {{&BorderController::ShowTop, 0, 1},
                               {&BorderController::ShowDown, 0, -1},
                               {&BorderController::ShowLeft, 1, 0},
                               {&BorderController::ShowRight, -1, 0}};

constexpr FramePart corners[] = {{&BorderController::showTopLeftCurve, -1, 1},
                                 {&BorderController::showTopRightCurve, 1, 1},
                                 {&BorderController::showBottomLeftCurve, -1, -1},
                                 {&BorderController::showBottomRightCurve, 1, -1}};

}  // namespace

// Everything around the board counts as a hole.
int BoardLayout::panelDigit(Cell cell) const {
    if (!gm->board.contains(cell)) return PanelCode::Hole;
    // The reverse of cellAt: with 7 columns and 9 rows, cell (3, 7) gives (9 - 1 - 7) * 7 + 3 =
    // 10.
    return panelArray[(gm->boardHeight - 1 - cell.y) * gm->boardWidth + cell.x];
}

bool BoardLayout::isHole(Cell cell) const {
    return panelDigit(cell) == PanelCode::Hole;
}

BorderController& BoardLayout::addFramePiece(Cell cell, Cell sizedLike) const {
    const Vec3 centre = gm->board[cell].position;
    SceneObject& piece = BorderPanal.instantiate({centre.x, centre.y, frameDepth});
    // Without a floor tile the piece keeps the size of its template.
    if (const SceneObject* floor = gm->board[sizedLike].panel->defaultPanel)
        piece.localScale = floor->localScale * frameOverhang;
    return *piece.get<BorderController>();
}

void BoardLayout::BoxBorder() {
    for (int position = 0; position < cellCount(); ++position)
        if (const Cell cell = cellAt(position); !isHole(cell)) addFramePiece(cell, cell).ShowBox();
}

void BoardLayout::RamScript() {
    for (int position = 0; position < cellCount(); ++position) {
        const Cell cell = cellAt(position);
        if (!isHole(cell)) addEdges(cell);
        // Holes are passed on too, since an inner corner is drawn in the hole and not in the cells
        // around it.
        addCurves(cell);
    }
}

void BoardLayout::addEdges(Cell cell) const {
    for (const FramePart& edge : edges) {
        BorderController& piece = addFramePiece(cell, cell);
        if (panelDigit({cell.x + edge.dx, cell.y + edge.dy}) != PanelCode::Basic) (piece.*edge.show)();
    }
}

// The frame turns at a cell's corner that sticks out, and at a hole's corner that two cells enclose.
void BoardLayout::addCurves(Cell cell) const {
    // The cell at (0, 0) turns at its bottom left, where both sides and the diagonal lie outside
    // the board. A hole turns at its top left when the positions to its left and above it are both
    // cells; the diagonal does not matter there.
    for (const FramePart& corner : corners) {
        const Cell beside{cell.x + corner.dx, cell.y};
        const Cell across{cell.x, cell.y + corner.dy};
        const bool turns = isHole(cell) ? !isHole(beside) && !isHole(across)
                                        : isHole(beside) && isHole(across) && isHole({beside.x, across.y});
        // A turning hole borrows its size from the cell beside it. That cell is certain to be on
        // the board, because anything outside would have counted as a hole.
        if (turns) (addFramePiece(cell, isHole(cell) ? beside : cell).*corner.show)();
    }
}
