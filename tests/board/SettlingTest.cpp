/*
 * Checks when a board counts as settled and what it does once it is: hint at a move, shuffle, end
 * the level or hand out a character that is due. Tests build a board from a drawing, disturb it,
 * and wait on flags such as isStabled or IsShuffling. Those that must see a shuffle or its failure
 * start with settled = false, so that start does not wait past it. The Pace cases time how soon a
 * swap is possible again after a plain line.
 */
#include <string>

#include "board/GameManager.h"
#include "board/KelmRelay.h"
#include "goals/WinningConditions.h"
#include "metagame/TargetBoard.h"
#include "platform/GameTime.h"
#include "support/BoardFixture.h"

namespace {

/// Four colours in diagonal stripes, which leave no move.
std::string stripes(int columns, int rows) {
    // The colour is (x + y) % 4, so stripes(3, 2) gives "0 1 2" over "1 2 3". Rows end in a line
    // break and cells in a space.
    std::string drawing;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) drawing += std::to_string((x + y) % 4) + (x + 1 < columns ? " " : "\n");
    return drawing;
}

using Settling = BoardFixture;

TEST_F(Settling, ACascadeRunsToItsEndBeforeTheBoardCountsAsSettled) {
    start(R"(
        2 1 0 3
        0 0 1 1)");
    // The swipe clears 0 0 0 from the bottom row. The pieces above drop and form 2 1 1 1, a second
    // line, hence a combo of at least 2. Refills may match by chance, so the checks are lower
    // bounds.
    swipe({2, 1}, {2, 0});
    // Waiting for the move to count comes first, because the settled flag may still be true from
    // before the swipe.
    ASSERT_TRUE(waitUntil([] { return gm().moves == 1; }));
    ASSERT_TRUE(waitUntil([] { return KelmRelay::isStabled; }));
    EXPECT_GE(gm().matchCount[1], 3);
    EXPECT_GE(gm().maxCombo, 2);
    EXPECT_EQ(gm().currentCombo, 0);
}

TEST_F(Settling, WaitsForABlastThatIsStillToCome) {
    start("? 0 ?");
    gm().destroyInTime(Cell{1, 0}, 2, 1);
    EXPECT_FALSE(waitUntil(isSettled, 2));
    settle();
    EXPECT_GE(gm().matchCount[0], 1);
}

TEST_F(Settling, TheHintPulsesAMovablePieceUntilTheBoardChanges) {
    start("3 2 0\n0 0 1");
    TargetBoard::IsHelpShowing = false;
    const SceneObject& movable = *at({2, 1}).piece->thisPiece;
    const float size = movable.localScale.x;
    wait(gm().suggestionTimer - 0.1f);
    EXPECT_EQ(movable.localScale.x, size);
    EXPECT_TRUE(waitUntil([&] { return movable.localScale.x > 1.15f * size; }, 1));

    // It falls while it pulses.
    at({2, 0}).forceDestroyBox();
    EXPECT_FLOAT_EQ(movable.localScale.x, size);
    // The piece lands beside 0 0 and completes a line, so its place is checked as soon as it
    // rests. The pulse must not have held it above its cell.
    ASSERT_TRUE(waitUntil([] { return at({2, 0}).isFilled() && !at({2, 0}).isFalling; }));
    EXPECT_NEAR(movable.position().y, at({2, 0}).position.y, 0.01f);
}

TEST_F(Settling, TwoSpecialsThatMergeAreAMove) {
    // Two cells cannot hold a line of three, so the merge of the two specials is the only thing
    // that can keep the board from shuffling.
    start("0h 1b", {.shuffles = true});
    EXPECT_FALSE(Board::IsShuffling);
}

TEST_F(Settling, ABoardWithoutAMoveIsFrozenUntilItsLastPieceIsBack) {
    std::string drawing = stripes(9, 10);
    // Replaces the first two cells, "0 1", with a special and a locked piece. The pair must still
    // be there after the shuffle, while the rest of the board has changed.
    drawing.replace(0, 3, "0b 1L");
    start(drawing, {.shuffles = true, .settled = false});
    ASSERT_TRUE(waitUntil([] { return Board::IsShuffling; }));
    const std::string before = text();
    ASSERT_TRUE(waitUntil([] { return !Board::IsShuffling; }));

    EXPECT_NE(text(), before);
    EXPECT_NE(text().find("0b 1L"), std::string::npos);
    for (const Board& cell : gm().board) {
        EXPECT_LT(glm::distance(cell.piece->thisPiece->position(), cell.position), 0.01f);
        EXPECT_NEAR(cell.piece->thisPiece->localScale.x, Board::defaultScale, 0.02f);
    }
}

TEST_F(Settling, ABoardThatNoShuffleCanHelpEndsTheLevel) {
    // Two rows of two can never hold a line of three, whatever the order of the pieces.
    start("0L 1L\n2 3", {.shuffles = true, .settled = false});
    ASSERT_TRUE(waitUntil([] { return gm().gameState == GameState::GameOver; }, 90));
    EXPECT_FALSE(WinningConditions::islevelfinish);
}

TEST_F(Settling, ACharacterStaysDueUntilTheBottomRowHasAPiece) {
    start("0 1\nR R", {.level = {{"charCheck", "2"}}});
    Board::wc().callNewCharpiece = true;
    // The notice unsettles the board, so that settle has a new round to wait for with the
    // character due.
    gm().notifyBoardHasChanged();
    settle();
    EXPECT_TRUE(Board::wc().callNewCharpiece);

    // Breaking the rock lets the 1 fall into the bottom row, where it becomes the character and
    // clears the flag.
    at({1, 0}).SplashDamage();
    settle();
    EXPECT_TRUE(shows("0 ?\nR 1c"));
    EXPECT_FALSE(Board::wc().callNewCharpiece);
}

/// Where a line of three begins, and which way it runs.
struct Line {
    Cell first, step;
};

class Pace : public BoardFixture, public testing::WithParamInterface<Line> {};

TEST_P(Pace, TheNextSwapIsAcceptedSoonAfterAPlainLine) {
    const auto [first, step] = GetParam();
    // The line is first, first + step and the gap, and the piece to swipe waits one step further
    // on. For {8, 8} with step {0, -1} that is (8, 8), (8, 7), the gap (8, 6) and the piece at (8,
    // 5).
    const Cell gap{first.x + 2 * step.x, first.y + 2 * step.y};
    const Cell from{gap.x + step.x, gap.y + step.y};
    start(stripes(9, 9));
    for (const Cell cell : {first, Cell{first.x + step.x, first.y + step.y}, from})
        at(cell).piece->resetMe(gm().pieceTypes[PieceCode::Plain], 5);
    // No cascade: from here on nothing else can match.
    for (Board& cell : gm().board) cell.setJustCreated(cell.piece->slotNum != 5);
    gm().NumOfActiveType = 5;
    settle();

    const double began = GameTime::now();
    swipe(from, gap);
    ASSERT_TRUE(waitUntil([] { return gm().matchCount[5] == 3; }));
    ASSERT_TRUE(waitUntil([] { return gm().checkedPossibleMove && gm().canMove; }));
    RecordProperty("seconds", std::to_string(GameTime::now() - began));
    EXPECT_LE(GameTime::now() - began, 1.2);
}

INSTANTIATE_TEST_SUITE_P(Lines, Pace,
                         testing::Values(Line{{0, 0}, {1, 0}}, Line{{4, 0}, {0, 1}}, Line{{5, 8}, {1, 0}},
                                         Line{{8, 8}, {0, -1}}));

}  // namespace
