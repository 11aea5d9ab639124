#include "board/BoardLayout.h"
#include "board/GameManager.h"
#include "board/PanelDefinition.h"
#include "board/VisualizedGrid.h"
#include "goals/VisualManager.h"
#include "goals/WinningConditions.h"
#include "platform/render/GuideLines.h"
#include "platform/scene/SceneObject.h"
#include "scenes/game/BoardParts.h"
#include "scenes/game/GameScene.h"

namespace {

void tune(GameManager& gm) {
    gm.size = cellSize;
    gm.paddingPercentage = 100 * piecePadding;
    gm.usingPools = true;
    gm.eliminatePreStartMatch = true;
    gm.moveOnlyAfterSettle = true;

    // Whole columns fall at once and both loops run often, so a plain match is over in about a second.
    gm.delayedGravity = false;
    gm.gravityDropSpeed = 0.15f;
    gm.gameUpdateSpeed = 0.1f;
    gm.matchCheckSpeed = 0.05f;
    gm.gemSwitchSpeed = 0.15f;
    gm.noMoreMoveResetTime = 1;
}

// A tile's depth grows with its scale, so each is drawn at the size that fills a cell at scale 1.
void layFloor(VisualManager& visuals) {
    constexpr float hexagonWidth = 1.156f * cellSize;
    visuals.defaultSquareBackPanel = tileLook("floor_a");
    visuals.defaultSquareBackPanel2 = tileLook("floor_b");
    visuals.defaultHexBackPanel = tileLook("floor_hex", hexagonWidth);
}

void addLayout(GameScene& scene) {
    auto& layout = scene.board.add<BoardLayout>();
    layout.gm = scene.gm;
    layout.pieceScripts = scene.gm.pieceManager->getAll<PieceDefinition>();
    layout.panelScripts = scene.gm.panelManager->getAll<PanelDefinition>();
    layout.BorderPanal = framePiece();
    layout.randomPanelLimit = {{"basic", 0}, {"hole", 4}, {"frost", 4}, {"lock", 4}, {"rock", 4}, {"glass", 10}};
}

void addGridOverlay(GameScene& scene) {
    auto& grid = scene.board.add<VisualizedGrid>();
    grid.gm = scene.gm;
    grid.guides = scene.root.addChild("Grid guides", {0, 0, GameDepth::flights}).add<GuideLines>();
}

}  // namespace

void addBoard(GameScene& scene) {
    tune(scene.gm);
    scene.gm.pieceManager = addPieceKinds(scene.root);
    scene.gm.panelManager = addPanelKinds(scene.root);
    scene.board.add<WinningConditions>();
    layFloor(scene.board.add<VisualManager>());
    addLayout(scene);
    addBoardEffects(scene.board);
    addGridOverlay(scene);
}
