/*
 * Checks which lines count as a match and what they leave behind. The table swaps one pair of
 * pieces on a board without gravity and compares the drawing afterwards, so the cleared cells stay
 * visible as gaps. The tests after it look at what a final drawing cannot show: the slide before a
 * special appears, a line that is there without a swipe, and fruit that takes the place of
 * specials.
 */
#include "PiecesFixture.h"
#include "board/BoardPanel.h"
#include "goals/WinningConditions.h"
#include "pieces/SpecialFive.h"
#include "pieces/VerticalPiece.h"

namespace {

// One swap and its result. Both drawings start with the top row, so the last line is y = 0.
struct Shape {
    const char* name;
    const char* before;
    // In the rows that leave a special, it appears at `to`, the cell that the matching piece was
    // moved into.
    Cell from, to;
    // A dot is a cell left empty.
    const char* after;
    // Rows leave this out unless they need the slanting lines of a hexagon board.
    BoardType type = BoardType::Square;
};

// clang-format off
const Shape shapes[] = {
    {"ThreeLeaveNothing", R"(? 0 ?
                             0 1 0)", {1, 1}, {1, 0},
                          R"(? 1 ?
                             . . .)"},
    {"FourInARowLeaveAColumnClearer", R"(? 0  ? ?
                                         0 1  0 0)", {1, 1}, {1, 0},
                                      R"(? 1  ? ?
                                         . 0v . .)"},
    {"FourInAColumnLeaveARowClearer", R"(2  ?
                                         1  2
                                         2  ?
                                         2  ?)", {1, 2}, {0, 2},
                                      R"(.  ?
                                         2h 1
                                         .  ?
                                         .  ?)"},
    {"ACornerLeavesABomb", R"(? 3  ? ?
                              ? 3  ? ?
                              3 1  3 3)", {0, 0}, {1, 0},
                           R"(? .  ? ?
                              ? .  ? ?
                              1 3b . .)"},
    {"FiveLeaveAColourClearer", R"(? ? 2 ? ?
                                   2 2 1 2 2)", {2, 1}, {2, 0},
                                R"(? ? 1 ? ?
                                   . . * . .)"},
    {"FiveOutrankACrossing", R"(? ? 2 ? ?
                                2 2 1 2 2
                                ? ? 2 ? ?
                                ? ? 2 ? ?)", {2, 3}, {2, 2},
                             R"(? ? 1 ? ?
                                . . * . .
                                ? ? . ? ?
                                ? ? . ? ?)"},
    {"ACharacterAtTheRootIsCaughtInstead", R"(? 0c ? ?
                                              0 1  0 0)", {1, 1}, {1, 0},
                                           R"(? 1  ? ?
                                              . .  . .)"},
    {"AMatchedClearerFires", R"(? 0 ?  ?
                                0 1 0v ?)", {1, 1}, {1, 0},
                             R"(? 1 .  ?
                                . . .  ?)"},
    {"FourOnAHexagonDiagonalLeaveAColumnClearer", R"(? ? ?  0
                                                     ? 0 1  ?
                                                     0 ? 0  ?)", {2, 0}, {2, 1},
                                                  R"(? ? ?  .
                                                     ? . 0v ?
                                                     . ? 1  ?)", BoardType::Hexagon},
    {"TwoHexagonLinesLeaveABomb", R"(? ? 0  ?
                                     ? ? 0  ?
                                     ? 0 1  ?
                                     0 ? 0  ?)", {2, 0}, {2, 1},
                                  R"(? ? .  ?
                                     ? ? .  ?
                                     ? . 0b ?
                                     . ? 1  ?)", BoardType::Hexagon},
};
// clang-format on

class Shapes : public PiecesFixture, public testing::WithParamInterface<Shape> {};

// Gravity must stay off: pieces falling into the gaps would change the drawing before it is
// compared.
TEST_P(Shapes, Match) {
    startHeld(GetParam().before, GetParam().type);
    swipe(GetParam().from, GetParam().to);
    // Long enough for the swap, the slide of the line and the special to finish.
    wait(1.5f);
    EXPECT_TRUE(shows(GetParam().after));
}

INSTANTIATE_TEST_SUITE_P(Table, Shapes, testing::ValuesIn(shapes), byName);

using MakingSpecials = PiecesFixture;

TEST_F(MakingSpecials, TheLineSlidesTogetherBeforeTheSpecialAppears) {
    startHeld(
        "? 0 ? ?\n"
        "0 1 0 0L");
    swipe({1, 1}, {1, 0});
    // The score rises when the line is matched, so the times below count from the match and leave
    // out the swap.
    ASSERT_TRUE(waitUntil([] { return gm().score > 0; }));
    wait(0.2f);
    EXPECT_EQ(countOf<VerticalPiece>(), 0);
    // The outer piece has come within a third of a piece's size of the cell where the special will
    // stand.
    EXPECT_NEAR(at({0, 0}).piece->thisPiece->position().x, at({1, 0}).position.x, gm().size / 3);
    EXPECT_FLOAT_EQ(at({3, 0}).piece->thisPiece->position().x, at({3, 0}).position.x) << "a lock holds its piece";
    // Brings the total to 0.3 seconds after the match, so the special appears between 0.2 and 0.3.
    wait(0.1f);
    EXPECT_EQ(countOf<VerticalPiece>(), 1);
}

TEST_F(MakingSpecials, SixLeaveAColourClearerAtOnce) {
    start(
        "2 2 2 2 2 2\n"
        "? ? ? ? ? ?",
        {.settled = false});
    // The line is there from the start and needs no swipe. There is no wait after the score
    // either, so the colour clearer must already stand, and six in a row must make just one.
    ASSERT_TRUE(waitUntil([] { return gm().score > 0; }));
    EXPECT_EQ(countOf<SpecialFive>(), 1);
}

TEST_F(MakingSpecials, FruitIsUpgradedAndThenCollectedInPlaceOfASpecial) {
    // Can serve both boards, because startHeld takes its options by value and changes its own
    // copy.
    const BoardOptions mergeLevel{.level = {{"meregethings", "2"}}};
    startHeld(
        "? 3 ? ?\n"
        "3 1 3 3",
        BoardType::Square, mergeLevel);
    swipe({1, 1}, {1, 0});
    wait(2);
    EXPECT_TRUE(
        shows("? 1  ? ?\n"
              ". 10 . ."));
    // Four 3s would leave a column clearer on an ordinary level. Here they turn into one fruit,
    // and an upgrade does not yet count as collected.
    EXPECT_EQ(Board::wc().MergesCollected, 0);

    startHeld(
        "?  10 ?  ?\n"
        "10 1  10 10",
        BoardType::Square, mergeLevel);
    swipe({1, 1}, {1, 0});
    wait(2);
    EXPECT_TRUE(
        shows("? 1 ? ?\n"
              ". . . ."));
    // Four pieces of fruit leave nothing behind and count as one collection, not as four.
    EXPECT_EQ(Board::wc().MergesCollected, 1);
}

}  // namespace
