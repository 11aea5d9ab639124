/*
 * Runs the treasure goal on the board: whether another treasure may appear, which cells collect
 * them, and what happens when one gets there. `collectTreasure` records the goal cells once and
 * then checks them at intervals; `bringIn` counts a treasure and sends a copy of it to the panel.
 */
#include <algorithm>

#include "board/BoardPanel.h"
#include "board/GameManager.h"
#include "board/PanelKinds.h"
#include "goals/Goal.h"
#include "goals/WinningConditions.h"
#include "platform/Random.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace {

constexpr int strongestOpenPanel = 7;
constexpr float markerSize = 1.1f;
constexpr Vec3 markerOffset{0, -1.9f, -2.4f};
constexpr float flightDepth = -10;

}  // namespace

int WinningConditions::treasuresLeft() const {
    return std::max(numOfTreasures - treasuresCollected, 0);
}

bool WinningConditions::canSpawnTreasure() const {
    const int onBoard = static_cast<int>(treasureList.size());
    // Treasures on the board and those collected together never pass the level's total through
    // this check. Refusing a chance of zero also protects the division below.
    if (!isTreasureGame || onBoard >= treasuresLeft() || onBoard >= maxOnScreen || chanceToSpawn <= 0) return false;
    // A chance of 25 gives 4; 30 gives 3.33, cut to 3.
    const int oneIn = static_cast<int>(1 / (chanceToSpawn / 100.0));
    return Random::range(0, oneIn) == 0;
}

void WinningConditions::TreasureZov2Board() {
    const int columns = std::min(gm->boardWidth, static_cast<int>(treasureGoal.size()));
    for (int column = 0; column < columns; ++column) {
        const Board& cell = gm->board[treasureGoal[column]];
        // A column skipped here gets no marker and never collects a treasure.
        if (cell.panel->is<EmptyPanel>() || cell.panel->durability > strongestOpenPanel) continue;
        if (TreassurePickUp)
            Goal::makeIcon(TreassurePickUp, *TreasureArrowHolder, markerSize).setPosition(cell.position + markerOffset);
        MyTreasurePanels.push_back(cell.arrayRef);
    }
}

Routine WinningConditions::collectTreasure() {
    TreasureZov2Board();
    while (true) {
        bringInTreasures();
        co_await seconds(checkSpeed);
    }
}

bool WinningConditions::bringInTreasures() {
    const int before = treasuresCollected;
    for (const Cell goal : MyTreasurePanels) {
        const Board& cell = gm->board[goal];
        // Erasing doubles as the test for a treasure, and taking it off the list keeps it from
        // being counted twice.
        if (cell.isFilled() && !cell.isFalling && std::erase(treasureList, cell.piece) > 0) bringIn(cell.piece);
    }
    if (treasureText) treasureText->setNumber(treasuresLeft());
    return treasuresCollected > before;
}

// The real piece is removed at once, so a spare object makes the flight in its place.
void WinningConditions::bringIn(PiecePtr treasure) {
    gm->advanceSpare();
    SceneObject& copy = gm->currentSpare();
    Tween::stop(copy);
    auto* picture = copy.get<SpriteRenderer>();
    const auto* original = treasure->thisPiece ? treasure->thisPiece->get<SpriteRenderer>() : nullptr;
    if (picture && original) picture->sprite = original->sprite;
    if (!TargetRef.empty()) copy.localScale = TargetRef.front()->localScale;
    copy.name = "treasure";
    copy.setActive(true);
    copy.setPosition({Vec2{treasure->master->position}, flightDepth});
    Tween::moveTo(copy, Axes::onlyXY(treasurepos.x, treasurepos.y), {.time = 0.4f, .ease = Ease::Linear});
    // The copy arrives after 0.4 seconds and rests briefly before it shrinks away at 0.55.
    Tween::scaleTo(copy, Axes::onlyXY(0, 0), {.time = 0.1f, .delay = 0.55f});

    ++treasuresCollected;
    treasure->pd->onPieceDestroyed(*treasure);
    treasure->removePiece();
}
