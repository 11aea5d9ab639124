/*
 * Reads the board of the running level and turns cells into taps and drags on the screen. The
 * functions reach the level through gm(), which throws when there is none. settle() belongs before
 * findUntidiness(), whose verdicts only hold for a board at rest; look() and the input functions
 * do not check for rest.
 */
#include "playtest/LevelPlay.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/BoardPanel.h"
#include "board/GameManager.h"
#include "board/KelmRelay.h"
#include "board/KelmUtils.h"
#include "board/PanelDefinition.h"
#include "board/PanelTracker.h"
#include "board/PieceTracker.h"
#include "pieces/SpecialFive.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "playtest/Player.h"
#include "playtest/Sandbox.h"

namespace {

// Answers the index of the kind in the list, which serves as its code. A kind that is not listed
// gets the size of the list.
template <class Kind>
int codeOf(const std::vector<Kind*>& kinds, const Kind* kind) {
    return static_cast<int>(std::find(kinds.begin(), kinds.end(), kind) - kinds.begin());
}

Vec2 uncoveredPointOf(Cell cell) {
    const Vec2 point = LevelPlay::pointOf(cell);
    const SceneObject* hit = Input::objectAt(point);
    // Hitting nothing is as good as hitting a piece or a panel; only some other object on top
    // counts as a cover.
    if (hit && !hit->get<PieceTracker>() && !hit->get<PanelTracker>())
        throw PlaytestFailure(fmt::format("cell {} {} is covered by {}", cell.x, cell.y, hit->name));
    return point;
}

const char* untidinessOf(const Board& cell) {
    constexpr float tolerance = 0.02f;
    if (!cell.isFilled()) {
        // A gap is a fault only if the cell wants a piece and the cell above, if there is one,
        // allows gravity.
        const bool canBeFilled = cell.replacementNeeded() && (!cell.top || cell.top->allowGravity());
        return canBeFilled ? "is empty" : nullptr;
    }
    if (cell.panel->pnd == cell.gm->panelTypes[PanelCode::Hole]) return "is a hole with a piece in it";

    const SceneObject* shown = cell.piece->thisPiece;
    if (!shown || !shown->isActiveInScene()) return "has an invisible piece";
    if (glm::distance(Vec2{shown->position()}, Vec2{cell.position}) > tolerance) return "has its piece somewhere else";
    if (cell.piece->tracker()->arrayRef != cell.arrayRef) return "has a piece that answers for another cell";

    const auto& hinted = cell.gm->suggestedPieces;
    // A suggested piece may be in the middle of a pulse, so its size proves nothing.
    const bool mayPulse = std::find(hinted.begin(), hinted.end(), shown) != hinted.end();
    const bool hasItsSize = glm::distance(Vec2{shown->localScale}, Vec2{Board::defaultScale}) <= tolerance;
    return hasItsSize || mayPulse ? nullptr : "has a piece of the wrong size";
}

}  // namespace

GameManager& LevelPlay::gm() {
    if (!KelmUtils::gm) throw PlaytestFailure("no level is being played");
    return *KelmUtils::gm;
}

bool LevelPlay::isSettled() {
    const auto isMoving = [](const Board& cell) { return cell.isFalling; };
    return gm().checkedPossibleMove && KelmRelay::isStabled && !SpecialFive::BoardShouldNotStable &&
           !Board::IsShuffling && std::none_of(gm().board.begin(), gm().board.end(), isMoving);
}

void LevelPlay::settle() {
    // The test for a level comes first because isSettled() would throw without one, and here a
    // missing level is worth waiting for.
    if (Player::waitUntil([] { return KelmUtils::gm && !GameManager::gamePaused && isSettled(); })) return;
    // Asked again to tell a pause from a restless board; if there is still no level, this call
    // throws its own message.
    throw PlaytestFailure(isSettled() ? "the level stays paused" : "the board does not settle");
}

Grid<Tile> LevelPlay::look() {
    return Grid<Tile>(gm().boardWidth, gm().boardHeight, [](Cell at) {
        const Board& cell = gm().board[at];
        Tile tile{.panel = codeOf(gm().panelTypes, cell.panel->pnd), .durability = cell.panel->durability};
        if (!cell.isFilled()) return tile;
        tile.kind = codeOf(gm().pieceTypes, cell.pd());
        // Special pieces keep the tile's default colour, and the empty cells returned above keep
        // its default kind as well.
        if (!cell.pd()->isSpecial) tile.colour = cell.piece->slotNum;
        if (tile.kind == PieceCode::Countdown) tile.countdown = cell.piece->tracker()->Counter;
        return tile;
    });
}

Vec2 LevelPlay::pointOf(Cell cell) {
    if (!gm().board.contains(cell)) throw PlaytestFailure(fmt::format("the board has no cell {} {}", cell.x, cell.y));
    return Camera::main()->worldToScreen().point(Vec2{gm().board[cell].position});
}

void LevelPlay::tapCell(Cell cell) {
    Player::tapAt(uncoveredPointOf(cell));
}

void LevelPlay::swipe(Cell from, Cell to) {
    constexpr int flickFrames = 2;
    Player::drag(uncoveredPointOf(from), uncoveredPointOf(to), flickFrames);
}

std::optional<std::string> LevelPlay::findUntidiness() {
    for (const Board& cell : gm().board)
        if (const char* fault = untidinessOf(cell))
            return fmt::format("on a settled board, cell {} {} {}", cell.arrayRef.x, cell.arrayRef.y, fault);
    return std::nullopt;
}
