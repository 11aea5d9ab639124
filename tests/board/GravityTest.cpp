/*
 * Checks how gaps are refilled: from which side pieces come, how they get round obstacles, how new
 * ones appear and how long it takes. The single tests open a gap in a small drawn board and step
 * the game until it closes. The last suite plays random moves on a larger board under each
 * combination of settings and inspects the board after each move.
 */
#include <tuple>

#include "board/BoardPanel.h"
#include "board/GameManager.h"
#include "board/PanelDefinition.h"
#include "platform/Random.h"
#include "platform/render/Placement.h"
#include "platform/render/Visual.h"
#include "support/BoardFixture.h"

namespace {

using Falling = BoardFixture;

// Pairs a gravity with the neighbour of the centre cell that must feed it. With gravity DOWN that
// is {1, 2}, the cell above {1, 1}.
struct Direction {
    Gravity gravity;
    Cell source;
};

class FallingEachWay : public BoardFixture, public testing::WithParamInterface<Direction> {};

TEST_P(FallingEachWay, AGapIsFilledFromTheSideOppositeToGravity) {
    start("? 0 ?\n1 2 3\n? 1 ?", {.tune = [](GameManager& gm) { gm.currentGravity = GetParam().gravity; }});
    const PiecePtr moving = at(GetParam().source).piece;
    at({1, 1}).forceDestroyBox();
    ASSERT_TRUE(waitUntil([] { return at({1, 1}).isFilled(); }));
    EXPECT_EQ(at({1, 1}).piece, moving);

    // The new piece comes in from beyond the edge.
    const Board& edge = at(GetParam().source);
    ASSERT_TRUE(waitUntil([&] { return edge.isFilled(); }));
    // The edge cell is one size away from the centre, so a new piece more than 1.5 sizes away must
    // still be outside the board.
    EXPECT_GT(glm::distance(edge.piece->thisPiece->position(), at({1, 1}).position), 1.5f * gm().size);
}

INSTANTIATE_TEST_SUITE_P(Gravities, FallingEachWay,
                         testing::Values(Direction{Gravity::DOWN, {1, 2}}, Direction{Gravity::UP, {1, 0}},
                                         Direction{Gravity::LEFT, {2, 1}}, Direction{Gravity::RIGHT, {0, 1}}));

TEST_F(Falling, PiecesPassHolesSlideRoundRocksAndStayInLocks) {
    start(R"(
        0 _ 1 R 2 _ 3L
        _ _ R 4 R _ 4
        4 _ R R R _ R)");
    for (const Cell cell : {Cell{0, 0}, Cell{3, 1}, Cell{6, 1}}) at(cell).piece->removePiece();
    settle();
    // In the left column the 0 drops through the hole. The gap under the middle rock is filled by
    // the 1 sliding in from the upper left, whose cell then gets a new piece. On the right the
    // locked 3 may not leave, so the gap below it stays open.
    EXPECT_TRUE(shows(R"(
        ? _ ? R 2 _ 3L
        _ _ R 1 R _ .
        0 _ R R R _ R)"));
}

TEST_F(Falling, ANewPieceIsNeverSeenOutsideTheFrame) {
    start("0 _\n1 _\n2 3");
    for (const Cell entry : {Cell{0, 2}, Cell{1, 0}}) {
        at(entry).piece->removePiece();
        // The rim lies half a cell above the centre of the entry cell, plus a tenth of a cell as
        // tolerance.
        const float rim = at(entry).position.y + 0.6f * gm().size;
        while (!at(entry).isFilled() || at(entry).isFalling) {
            step();
            for (int y = entry.y; y < gm().boardHeight; ++y) {
                if (!at({entry.x, y}).isFilled() || !at({entry.x, y}).isFalling) continue;
                const Placement shown = Placement::of(*at({entry.x, y}).piece->thisPiece);
                // While falling, a piece must be fully transparent or clipped by a window that
                // ends below the rim. Once landed it must be opaque and free of the window.
                ASSERT_TRUE(shown.opacity == 0 || (shown.window && shown.window->max().y < rim));
            }
        }
        const Placement landed = Placement::of(*at(entry).piece->thisPiece);
        EXPECT_TRUE(landed.opacity == 1 && !landed.window);
    }
}

TEST_F(Falling, WithTheDefaultTimesAColumnFollowsAsARipple) {
    const auto defaults = [](GameManager& gm) {
        // A freshly built manager supplies the default times, so the test does not repeat their
        // values.
        const GameManager plain;
        gm.delayedGravity = plain.delayedGravity;
        gm.gravityDelayTime = plain.gravityDelayTime;
        gm.gravityDropSpeed = plain.gravityDropSpeed;
    };
    start("0\n1\n2", {.tune = defaults});
    at({0, 0}).forceDestroyBox();
    gm().gravityCheck();
    // The checks come at 0.25, 0.55, 0.85 and 1.15 seconds. At each one after the first, the gap
    // has moved up by one cell, until a new piece closes it at the top.
    wait(0.25f);
    EXPECT_TRUE(shows("0\n1\n."));
    wait(0.3f);
    EXPECT_TRUE(shows("0\n.\n1"));
    wait(0.3f);
    EXPECT_TRUE(shows(".\n0\n1"));
    wait(0.3f);
    EXPECT_TRUE(shows("?\n0\n1"));
}

TEST_F(Falling, InAppearModeNewPiecesGrowInPlace) {
    start("0\n1\n2", {.tune = [](GameManager& gm) { gm.newPieceMode = NewPieceMethod::Appear; }});
    at({0, 0}).forceDestroyBox();
    gm().gravityCheck();
    wait(gm().appearModeDelay - 0.05f);
    EXPECT_TRUE(shows("0\n1\n."));
    wait(0.1f);
    // The new piece stands in the bottom gap itself and the 0 and 1 have not moved. It is still
    // less than half as large as its neighbour because it is growing.
    EXPECT_TRUE(shows("0\n1\n?"));
    EXPECT_LT(at({0, 0}).piece->thisPiece->localScale.x, at({0, 1}).piece->thisPiece->localScale.x / 2);
}

/// Geometry, gravity, refill mode, pools, and whether falls are delayed.
using Settings = std::tuple<BoardType, Gravity, NewPieceMethod, bool, bool>;

class EverySetting : public BoardFixture, public testing::WithParamInterface<Settings> {
protected:
    // Lists the swaps that the game should accept, either because a special is involved or because
    // a line results. It expects a settled board, since it exchanges pieces for a moment to try
    // them.
    static std::vector<std::pair<Cell, Cell>> possibleMoves() {
        std::vector<std::pair<Cell, Cell>> moves;
        for (Board& from : gm().board)
            for (Board* to : from.allNeighbourBoards)
                if (gm().canSwap(from.arrayRef, to->arrayRef) &&
                    (gm().specialToPosition(to, from) || makesLine(from, *to)))
                    moves.emplace_back(from.arrayRef, to->arrayRef);
        return moves;
    }

    // Tries the swap on the live board and undoes it before returning, as the game would otherwise
    // go on with the exchanged pieces. It looks at the target cell alone; a line at the other end
    // is found when the pair comes up in the opposite direction.
    static bool makesLine(Board& from, Board& to) {
        std::swap(from.piece, to.piece);
        const bool line = to.canBeMatched() && standsInLine(to);
        std::swap(from.piece, to.piece);
        return line;
    }

    // Reads the piece's colour, so the cell must hold one. Callers ask canBeMatched first.
    static bool standsInLine(const Board& cell) {
        return gm().checkThisPosition(&cell, cell.piece->slotNum, Check::UP) ||
               gm().checkThisPosition(&cell, cell.piece->slotNum, Check::LEFT);
    }

    // A failed ASSERT leaves just this helper, not the test, which is why the loop over the moves
    // also looks at HasFailure.
    static void expectTidyBoard() {
        for (const Board& cell : gm().board) {
            SCOPED_TRACE(testing::Message() << cell.arrayRef.x << ", " << cell.arrayRef.y << " of\n" << text());
            ASSERT_EQ(cell.isFilled(), cell.panel->pnd->hasStartingPiece);
            if (!cell.isFilled()) continue;
            const Bounds shown = cell.piece->thisPiece->get<Visual>()->bounds();
            ASSERT_LT(glm::distance(shown.centre, Vec2{cell.position}), 0.001f);
            ASSERT_NEAR(std::max(shown.size.x, shown.size.y), gm().size * gm().boxPadding, 0.001f);
            ASSERT_FALSE(cell.canBeMatched() && standsInLine(cell));
        }
    }
};

TEST_P(EverySetting, EachMoveEndsOnAFullAndTidyBoard) {
    const auto tune = [](GameManager& gm) {
        // The order must match the Settings tuple, because two neighbouring bools would be swapped
        // without any complaint from the compiler.
        std::tie(gm.boardType, gm.currentGravity, gm.newPieceMode, gm.usingPools, gm.delayedGravity) = GetParam();
        gm.suggestionTimer = 100;
    };
    start(R"(
        ? ? ?  ?  ? ?  ?
        ? ? ?  ?  ? 0b ?
        ? ? ?G ?  ? ?  ?
        ? ? ?  R2 ? ?  ?
        ? ? ?  ?  ? ?  ?
        ? * ?  ?  ? 1h ?
        ? ? ?  ?  ? ?  ?)",
          {.level = {{"activeObj", "5"}, {"score", "90000000"}}, .tune = tune, .shuffles = true});

    for (int move = 1; move <= 15 && !HasFailure(); ++move) {
        const auto moves = possibleMoves();
        ASSERT_FALSE(moves.empty()) << text();
        // Picking from the computed list means that a refused swipe is a disagreement between the
        // game and possibleMoves, which the wait for the move counter reveals.
        const auto [from, to] = Random::pick(moves);
        swipe(from, to);
        ASSERT_TRUE(waitUntil([&] { return gm().moves == move; }, 1)) << text();
        ASSERT_TRUE(waitUntil(isSettled, 600)) << text();
        wait(1);  // the landing bounce
        expectTidyBoard();
    }
}

// Gives 2 * 4 * 2 * 2 * 2 = 64 combinations, each with up to 15 moves.
INSTANTIATE_TEST_SUITE_P(Boards, EverySetting,
                         testing::Combine(testing::Values(BoardType::Square, BoardType::Hexagon),
                                          testing::Values(Gravity::UP, Gravity::DOWN, Gravity::LEFT, Gravity::RIGHT),
                                          testing::Values(NewPieceMethod::Appear, NewPieceMethod::FallByGravity),
                                          testing::Bool(), testing::Bool()));

}  // namespace
