/*
 * Holds the steps that matched kinds share, from measuring a line to replacing its root, and those
 * that open a merge. A kind filters its runs with linesOf, offers the root to a goal, and
 * otherwise hands the seconds from moveToRootPos to convertRootAfter, so that the special appears
 * when the slide is over. In a merge, meet waits out the swap, and meetAndSpend then marks both
 * pieces for destruction.
 */
#include "pieces/ShapedPiece.h"

#include "board/BoardPanel.h"
#include "board/GameManager.h"
#include "board/PanelKinds.h"
#include "board/PieceTracker.h"
#include "goals/WinningConditions.h"
#include "metagame/Extrapack_btns.h"
#include "pieces/BombPiece.h"
#include "pieces/LineClearer.h"
#include "pieces/PerabolicPath.h"
#include "pieces/PieceTags.h"
#include "pieces/SpecialFive.h"
#include "platform/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scenes.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float slideTime = 0.25f;
constexpr float newSpecialGrace = 0.3f;

constexpr int upgradedFruitSlot = 10;
constexpr int collectedFruitSlot = 11;
constexpr const char* mergeGoalIcon = "mergeZovric";
constexpr float fruitFlightTime = 1.75f;
constexpr float fruitCountDelay = 0.5f;

constexpr float spentPieceDelay = 0.1f;
constexpr Vec3 throbScale{1.45f, 1.45f, 1};
constexpr float throbTime = 0.5f;

// The first two tests protect the ones after them, which read the piece. Specials and pieces under
// a lock do not slide.
bool staysPut(const Board& cell) {
    return !cell.isFilled() || !cell.piece->thisPiece || cell.pd()->isSpecial || cell.panel->is<LockedPanel>();
}

}  // namespace

ShapedPiece::Runs ShapedPiece::linesOf(int length, Runs runs) {
    // The root is not in its runs, hence the added one: for a length of 5, a run of four stays and
    // a run of three goes. The vector is the function's own copy, so the caller's runs are
    // untouched.
    std::erase_if(runs, [length](const BoardList* run) { return std::ssize(*run) + 1 < length; });
    return runs;
}

ShapedPiece::Runs ShapedPiece::linesOf(int length, const MatchLines& lines) {
    const auto runs = lines.all();
    return linesOf(length, Runs(runs.begin(), runs.end()));
}

bool ShapedPiece::mergeFruit(Cell root) {
    if (!Board::wc().ismergeGame) return false;

    Board& cell = gm().board[root];
    if (cell.piece->hasTag(PieceTags::fruit))
        cell.piece->resetMe(gm().pieceTypes[PieceCode::Plain], upgradedFruitSlot);
    else if (cell.piece->hasTag(PieceTags::upgradedFruit))
        collectFruit(cell);
    else
        return false;
    return true;
}

// The piece takes its collected look first, because the flying copy borrows its sprite, scale and
// position. All of that must be copied before the cell is cleared. The count runs in its own
// routine and does not wait for the flight, so it also goes up when there is no icon to fly to.
void ShapedPiece::collectFruit(Board& root) {
    root.piece->resetMe(gm().pieceTypes[PieceCode::Plain], collectedFruitSlot);
    startRoutine(ZovMerge());

    const SceneObject& fruit = *root.piece->thisPiece;
    SceneObject& spare = gm().currentSpare();
    spare.getInChildren<SpriteRenderer>()->sprite = fruit.getInChildren<SpriteRenderer>()->sprite;
    spare.localScale = fruit.localScale;
    spare.setPosition(fruit.position());
    root.forceDestroyBox();

    const SceneObject* icon = Scenes::find(mergeGoalIcon);
    if (icon)
        PerabolicPath::FollowTarget(spare, MovePath::Perabolic, icon->position(), fruitFlightTime);
    else
        GameManager::DeactivateObj(spare);
    // The rest of the line takes its flying copies from the same ring, and must not take this one.
    gm().advanceSpare();
}

Routine ShapedPiece::ZovMerge() {
    Log::info("collected !!! aaaa");
    co_await seconds(fruitCountDelay);
    ++Board::wc().MergesCollected;
    Log::info("collected !!! ");
    Board::wc().collectMerge();
}

bool ShapedPiece::catchCharacter(Cell root) {
    Board& cell = gm().board[root];
    if (!cell.piece->hasTag(PieceTags::character) && !cell.piece->hasTag(PieceTags::bombCharacter)) return false;
    cell.destroyBox();
    return true;
}

// The root must still have its look, as its position is the meeting point. While the level is
// active the result is the full 0.25 seconds, even if no piece of the runs could move.
float ShapedPiece::moveToRootPos(Cell root, const Runs& runs) {
    if (gm().gameState != GameState::GameActive) return 0;

    const Vec3 meetingPoint = gm().board[root].piece->thisPiece->localPosition;
    for (const BoardList* run : runs)
        for (const Board* cell : *run)
            if (!staysPut(*cell))
                Tween::moveTo(*cell->piece->thisPiece, meetingPoint,
                              {.time = slideTime, .ease = Ease::Linear, .space = Space::Local});
    return slideTime;
}

void ShapedPiece::convertRoot(Cell root, PieceDefinition& kind, Conversion conversion) {
    if (!conversion.logLine.empty()) Log::info("{}", conversion.logLine);

    Board& cell = gm().board[root];
    // This asks whether a colour was given, not whether it is nonzero, so the 0 that SpecialFive
    // passes counts as a colour.
    if (conversion.colour)
        cell.convertToSpecial(&kind, *conversion.colour);
    else
        cell.convertToSpecial(&kind);
    if (conversion.hitsPanel) cell.panelHit();
    gm().lockJustCreated(root, newSpecialGrace);
}

// The conversion is passed by value and so lives through the wait. Its logLine is only a view, so
// the text behind it must outlive the wait too, as a literal does.
Routine ShapedPiece::convertRootAfter(float delay, Cell root, Conversion conversion) {
    co_await seconds(delay);
    convertRoot(root, *this, conversion);
}

bool ShapedPiece::isFreeSwitchSelected() {
    return Extrapack_btns::selectedPowerIs == StoreManager::FREESWITCH;
}

bool ShapedPiece::isMergingSpecial(const GamePiece& piece) {
    return piece.is<LineClearer>() || piece.is<BombPiece>() || piece.is<SpecialFive>();
}

Routine ShapedPiece::meet(Cell posA, Cell posB, bool both) {
    gm().mergePieces(posA, posB, both);
    co_await seconds(gm().gemSwitchSpeed);
}

Routine ShapedPiece::meetAndSpend(Cell posA, Cell posB) {
    co_await meet(posA, posB, /*both=*/false);
    gm().destroyInTimeMarked(posA, spentPieceDelay, scorePerCube);
    gm().destroyInTimeMarked(posB, spentPieceDelay, scorePerCube);
}

void ShapedPiece::throb(GamePiece& piece) {
    if (!piece.thisPiece) return;
    // Relative to the present size: a width of 2 swells to 2.9, and the depth stays as it is.
    Tween::scaleTo(*piece.thisPiece, piece.thisPiece->localScale * throbScale,
                   {.time = throbTime, .loop = Loop::PingPong});
    piece.tracker()->setEnabled(false);
}
