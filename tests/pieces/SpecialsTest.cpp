// What each special and each merge clears, and when. The charts count twentieths of a second.

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "PiecesFixture.h"
#include "goals/ComboPopUp.h"
#include "metagame/Extrapack_btns.h"
#include "pieces/BombPiece.h"
#include "pieces/SpecialFive.h"
#include "pieces/SpecialSix.h"
#include "platform/Random.h"
#include "platform/scene/Pool.h"

namespace {

constexpr BoardType hexagon = BoardType::Hexagon;

// Drawings list the top row first while cells count from the bottom left, so {1, 1} in the
// four-row drawing of the first entry is the second piece of the third line, the 0v. In `times` a
// dash stands for a cell that must stay and a number for the moment a cell goes, so 2 means 0.1 s
// after the piece is set off.
struct Shot {
    const char* name;
    const char* board;
    Cell fired;
    const char* times;
    BoardType type = BoardType::Square;
};

// clang-format off
const Shot shots[] = {
    {"AColumnClearerSparesColourClearers", R"(? ?  ?
                                              ? *  ?
                                              ? 0v ?
                                              ? ?  ?)", {1, 1},
                                           R"(- 0 -
                                              - - -
                                              - 0 -
                                              - 0 -)"},
    {"LinesAndBombsSetEachOtherOff", R"(? ?  ? ?  ?
                                        ? 0h ? 1v ?
                                        ? ?  ? ?  ?
                                        ? ?  ? 2b ?)", {1, 2},
                                     R"(- - - 0 -
                                        0 0 0 0 0
                                        - - 2 0 2
                                        - - 2 0 2)"},
    {"ARowClearerTakesTheHexagonDiagonals", R"(? ? ?  ? ?
                                               ? ? 0h ? ?
                                               ? ? ?  ? ?)", {2, 1},
                                            R"(0 0 - 0 0
                                               - 0 0 0 -
                                               0 - - - 0)", hexagon},
    {"ABombSparesColourClearersAndTreasures", R"(? ? ?  ?
                                                 ? * ?  $
                                                 ? ? 0b ?)", {2, 0},
                                              R"(- - - -
                                                 - - 2 -
                                                 - 2 0 2)"},
    {"ABombTakesSixHexagons", R"(? ? ?  ? ?
                                 ? ? 0b ? ?
                                 ? ? ?  ? ?)", {2, 1},
                              R"(- 2 2 2 -
                                 - 2 0 2 -
                                 - - 2 - -)", hexagon},
    {"TheSixLinePieceSendsAWave", R"(? ? ? ?
                                     ? @ ? ?
                                     ? ? ? ?)", {1, 1},
                                  R"(2 1 2 3
                                     1 0 1 2
                                     2 1 2 3)"},
};
// clang-format on

class Shots : public PiecesFixture, public testing::WithParamInterface<Shot> {};

// The second entry, traced: the 0h at {1, 2} takes its row at 0 and so sets off the 1v at {3, 2}.
// That takes its column at 0, down to the 2b at {3, 0}, whose neighbours in columns 2 and 4 go two
// twentieths later. The cell right above the bomb keeps its 0, as the column had already taken it.
TEST_P(Shots, Clear) {
    startHeld(GetParam().board, GetParam().type);
    // The piece is set off where it stands, without a swap, so the chart counts from this call and
    // needs no offset, unlike that of a merge.
    at(GetParam().fired).destroyBox();
    EXPECT_TRUE(clears(GetParam().times));
}

INSTANTIATE_TEST_SUITE_P(Table, Shots, testing::ValuesIn(shots), byName);

/// `A` is dragged onto `B`, once for each pair of pieces. The chart starts when the two meet.
struct Merge {
    const char* name;
    // One chart has to hold for every pair listed, which is how an entry shows that it makes no
    // difference which of its pairs is played.
    std::vector<std::pair<std::string, std::string>> pairs;
    std::string board;
    // `from` is the cell of the A in the drawing and `to` that of the B. They are written out by
    // hand, so moving a letter in a drawing means changing these too.
    Cell from, to;
    const char* times;
    BoardType type = BoardType::Square;
};

// Both orientations on both sides: the result is a full cross through the cell of the B, however
// the two clearers pointed before they met.
const std::vector<std::pair<std::string, std::string>> lineClearers{
    {"0v", "1v"}, {"0v", "1h"}, {"0h", "1v"}, {"0h", "1h"}};
// The bomb is dragged in two pairs and dragged onto in the other two, and the thick cross is
// centred on the cell of the B either way.
const std::vector<std::pair<std::string, std::string>> bombAndLine{
    {"0b", "1v"}, {"0b", "1h"}, {"0v", "1b"}, {"0h", "1b"}};

// clang-format off
const Merge merges[] = {
    {"TwoLinesSideways", lineClearers, R"(? ? ? ?
                                          ? A B ?
                                          ? ? ? ?)", {1, 1}, {2, 1},
                                       R"(- - 0 -
                                          0 2 2 0
                                          - - 0 -)"},
    {"TwoLinesUpward", lineClearers, R"(? ? ?
                                        ? B ?
                                        ? A ?)", {1, 0}, {1, 1},
                                     R"(- 0 -
                                        0 2 0
                                        - 2 -)"},
    {"TwoLinesOnHexagons", lineClearers, R"(? ? ? ? ?
                                            ? ? B ? ?
                                            ? ? A ? ?)", {2, 0}, {2, 1},
                                         R"(0 0 0 0 0
                                            - 0 2 0 -
                                            0 - 2 - 0)", hexagon},
    {"BombAndLine", bombAndLine, R"(? ? ? ? ?
                                    ? ? ? ? ?
                                    ? ? ? ? ?
                                    B A ? ? ?
                                    ? ? ? ? ?)", {1, 1}, {0, 1},
                                 R"(4 4 - - -
                                    2 2 - - -
                                    0 0 2 4 6
                                    2 2 2 4 6
                                    0 0 2 4 6)"},
    {"BombAndLineOnHexagons", bombAndLine, R"(? ? ? ?
                                              ? ? ? ?
                                              ? B ? ?
                                              ? A ? ?)", {1, 0}, {1, 1},
                                           R"(2 2 2 -
                                              0 0 0 -
                                              - 2 - -
                                              0 2 0 -)", hexagon},
    {"TwoBombs", {{"0b", "1b"}}, R"(? ? ? ? ?
                                    ? ? ? ? ?
                                    ? ? ? ? ?
                                    A B ? ? ?)", {0, 0}, {1, 0},
                                 R"(-  -  - - -
                                    2  2  2 2 -
                                    2  2  2 2 -
                                    42 42 2 2 -)"},
    {"TwoBombsOnHexagons", {{"0b", "1b"}}, R"(? ? ? ?
                                              ? ? ? ?
                                              B ? ? ?
                                              A ? ? ?)", {0, 0}, {0, 1},
                                           R"(2  2 - -
                                              2  2 2 -
                                              42 2 2 -
                                              42 2 2 -)", hexagon},
    // Three sparks take two twentieths, and sit for a second.
    {"ColourClearerOntoAColour", {{"*", "2"}, {"*", "2t5"}}, R"(2 ? ? 2
                                                                ? A B ?)", {1, 0}, {2, 0},
                                                             R"(22 -  -  22
                                                                -  22 24 -)"},
    {"AColourOntoTheColourClearer", {{"2", "*"}}, R"(2 ? ? 2
                                                     ? A B ?)", {1, 0}, {2, 0},
                                                  R"(22 -  -  22
                                                     -  24 22 -)"},
    {"ColourClearerOntoAColumnClearer", {{"*", "2v"}}, R"(? ? ? 2 2
                                                          A B ? ? ?)", {0, 0}, {1, 0},
                                                       R"(22 - - 29 37
                                                          21 0 - 30 38)"},
    {"ARowClearerOntoTheColourClearer", {{"2h", "*"}}, R"(? 2 ?
                                                          ? ? ?
                                                          A B ?)", {0, 0}, {1, 0},
                                                       R"(29 29 29
                                                          -  -  -
                                                          0  21 21)"},
    {"ColourClearerOntoABomb", {{"*", "2b"}}, R"(? ? ? ? 2
                                                 A B ? ? ?)", {0, 0}, {1, 0},
                                              R"(13 13 - 17 15
                                                 11 0  - 17 17)"},
    {"ABombOntoTheColourClearer", {{"2b", "*"}}, R"(? ? ? ? ? 2
                                                    A B ? ? ? ?)", {0, 0}, {1, 0},
                                                 R"(13 13 13 - 17 15
                                                    0  11 13 - 17 17)"},
    {"TwoColourClearers", {{"*", "*"}}, R"(? ? ? ?
                                           B A ? ?)", {1, 0}, {0, 0},
                                        R"(1 2 3 4
                                           0 0 2 3)"},
    {"TheSixLinePieceOntoAnything", {{"@", "0"}, {"@", "0b"}}, R"(? ? ? ?
                                                                  A B ? ?
                                                                  ? ? ? ?)", {0, 1}, {1, 1},
                                                               R"(2 1 2 3
                                                                  1 0 1 2
                                                                  2 1 2 3)"},
    // The swap takes the six-line piece onto the wave's first ring, where the wave sets it off.
    {"AnythingOntoTheSixLinePiece", {{"0", "@"}}, R"(? ? ? ?
                                                     A B ? ?)", {0, 0}, {1, 0},
                                                  R"(2 1 2 3
                                                     1 0 1 2)", hexagon},
};
// clang-format on

class Merges : public PiecesFixture, public testing::WithParamInterface<Merge> {};

TEST_P(Merges, Clear) {
    const Merge& merge = GetParam();
    for (const auto& [dragged, partner] : merge.pairs) {
        SCOPED_TRACE(dragged + " onto " + partner);
        std::string board = merge.board;
        // Only the first A and the first B are replaced, so a drawing needs exactly one of each;
        // without one, `find` returns npos and `replace` throws. No piece in the pairs is spelt
        // with a capital, so putting in the dragged one cannot hide the B.
        board.replace(board.find('A'), 1, dragged);
        board.replace(board.find('B'), 1, partner);
        startHeld(board, merge.type);
        gm().draggedFromHere(merge.from, merge.to);
        // Each pair starts a level of its own, so the count has to be 1 again every time round the
        // loop: a merge costs one move, whatever it clears.
        EXPECT_EQ(gm().moves, 1);
        // The offset puts the chart's zero one swap after the drag, so a 22 is due 1.1 s after the
        // two have met, not after the drag.
        EXPECT_TRUE(clears(merge.times, swapTime));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Merges, testing::ValuesIn(merges), byName);

using Specials = PiecesFixture;

TEST_F(Specials, TheFreeSwitchStopsEveryMergeButTheSixLinePieces) {
    start("0h 1v 2b * @ $");
    // `merge(x)` asks about the neighbours x and x + 1. From 0 to 4 these are two line clearers, a
    // line clearer and a bomb, a bomb and the colour clearer, the colour clearer and the six-line
    // piece, and the six-line piece and the treasure.
    const auto merge = [](int x) { return gm().specialToPosition(&at({x + 1, 0}), at({x, 0})); };
    EXPECT_TRUE(merge(0) && merge(1) && merge(2) && merge(3));
    EXPECT_FALSE(merge(4)) << "nothing merges with a treasure";
    // Two of the pairs asked about hold the colour clearer, so a question that also did part of
    // the merge would show up in this flag.
    EXPECT_FALSE(ComboPopUp::IsColorBombUsed) << "asking changes nothing";

    Extrapack_btns::selectedPowerIs = StoreManager::FREESWITCH;
    // `||` goes on until something is true, so this passes only when all three pairs have been
    // refused.
    EXPECT_FALSE(merge(0) || merge(1) || merge(2));
    // The colour clearer was refused beside the bomb just now, so it is the six-line piece that
    // lets this pair through.
    EXPECT_TRUE(merge(3));
}

TEST_F(Specials, TheWaveScoresFiftyACell) {
    startHeld(
        "? ?\n"
        "@ ?");
    at({0, 0}).destroyBox();
    // In the charts a neighbour of the six-line piece goes at 1 and a diagonal cell at 2, which is
    // 0.1 s, so within a second the wave has crossed this two by two board.
    wait(1);
    // Four cells at 500 make 2000. The score may end higher, but only by further whole 500s, which
    // the remainder checks.
    EXPECT_GE(gm().score, 4 * 500);
    EXPECT_EQ(gm().score % 500, 0);
}

TEST_F(Specials, AMergedColourClearerCannotBeDraggedAgainWhileItsSparksFly) {
    start("* 0 1");
    swipe({0, 0}, {1, 0});
    // The swipe took the colour clearer to {1, 0}. A spark sits for a second before its piece
    // goes, so at 0.9 s the clearer still stands there and the next swipe really does take hold of
    // it. Were that swipe accepted, the count of moves would be 2.
    wait(0.9f);
    swipe({1, 0}, {2, 0});
    EXPECT_EQ(gm().moves, 1);
}

TEST_F(Specials, APartnerThatChangesItsLookUnderTheColourClearerIsDrawnInItsOwnCell) {
    // The swap brings the 3 from {1, 0} to {0, 0}, under the two 3s of the left column. That makes
    // three in a line, on the very piece that the colour clearer is about to clear.
    start("3 R3\n3 R3\n* 3", {.level = {{"meregethings", "2"}}});
    // Held before the swipe, so that the drawing compared below shows what was cleared and
    // changed, with nothing fallen in between.
    holdGravity();
    swipe({0, 0}, {1, 0});
    // A cascade has the whole board tested: the fruit is upgraded, and so outlives the clear of its colour.
    wait(0.3f);
    at({0, 0}).isActive = true;
    wait(3);
    // The next line follows the piece of {0, 0} without a check, so a board that came out
    // differently has to end the test here.
    ASSERT_TRUE(shows("x x\nx x\n10 ."));
    // The new look has to stand exactly on its cell, not where the swap had it when it was
    // replaced. Only x and y are compared, so its depth does not matter.
    EXPECT_EQ(Vec2{at({0, 0}).piece->thisPiece->position()}, Vec2{at({0, 0}).position});
}

// The two calls differ only in their cell and start a second apart. The flag has to be up 1.4 s
// into the second routine and down at 1.6 s. A first routine of the same length is over by 1.6 s,
// long before the check at 2.4 s, so its end must not lower a flag that the second still needs.
TEST_F(Specials, OverlappingColourRoutinesHoldTheBoardUntilTheLastHasEnded) {
    startHeld("* ? ? *");
    constexpr int absentColour = 8;
    SpecialFive::mee->specialfive_powerup(at({0, 0}), absentColour, 0, true);
    wait(1);
    SpecialFive::mee->specialfive_powerup(at({3, 0}), absentColour, 0, true);
    wait(1.4f);
    EXPECT_TRUE(SpecialFive::BoardShouldNotStable);
    wait(0.2f);
    EXPECT_FALSE(SpecialFive::BoardShouldNotStable);
}

TEST_F(Specials, ALevelLeftDuringAColourRoutineDoesNotHoldUpTheNext) {
    start("* ? ?");
    at({0, 0}).destroyBox();
    // Without this the test would prove nothing: the flag is static and has to be up at the moment
    // the level is left.
    ASSERT_TRUE(SpecialFive::BoardShouldNotStable);

    // The level is not waited for, so the check that follows sees the flag as the new level finds
    // it, before any time has passed that could have lowered it.
    start("* ? ?", {.settled = false});
    EXPECT_FALSE(SpecialFive::BoardShouldNotStable);
    at({0, 0}).destroyBox();
    // A routine of the new level has to come to its own end as well. Anything carried over from
    // the one cut short would keep the flag up until the wait gives up.
    EXPECT_TRUE(waitUntil([] { return !SpecialFive::BoardShouldNotStable; }));
}

TEST_F(Specials, ATreasureThatFallsIntoAColourClearersPlaceSurvivesItsClear) {
    start(
        "$ ?\n"
        "* ?\n"
        "R3 R3");
    // The treasure changes cells as it falls, so the piece itself is kept and asked about later. A
    // piece that has been cleared has no `pd` any more.
    const PiecePtr treasure = at({0, 2}).piece;
    // The clearer leaves {0, 1} at once and gravity is not held, so the treasure drops into that
    // cell while the colour routine is still running. A routine that cleared by cell instead of by
    // piece would take it.
    at({0, 1}).forceDestroyBox();
    wait(5);
    EXPECT_NE(treasure->pd, nullptr);
}

TEST_F(Specials, TheLighterBombMergeBlastsAndClearsAThinCross) {
    startHeld(
        "? ?  ?  ? ?\n"
        "? ?  ?  ? ?\n"
        "? 0b 1v ? ?");
    // Started by hand instead of by a drag. The routine makes the swap itself, which is why its
    // chart is offset by `swapTime` like those of the merges above.
    BombPiece::mee->startRoutine(BombPiece::mee->doPowerMergeX({1, 0}, {2, 0}, 1));
    // Row 0 and column 2 go, one cell wide, and {1, 1} and {3, 1} go with the blast. The merge by
    // dragging clears three rows and three columns instead.
    EXPECT_TRUE(
        clears("- - 2 - -\n"
               "- 2 0 2 -\n"
               "2 2 2 0 2",
               swapTime));
}

TEST_F(Specials, TheSlowColourMergeFiresItsBombsWithoutHoldingTheBoard) {
    startHeld("* 2b ? ? 2");
    SpecialFive& clearer = *SpecialFive::mee;
    clearer.startRoutine(clearer.ZovricPowerUp({0, 0}, {1, 0}, at({0, 0}).piece, at({1, 0}).piece, 1));
    // Checked before any time passes, as the routine runs up to its first wait when it is started;
    // the plain colour routines have raised the flag by then.
    EXPECT_FALSE(SpecialFive::BoardShouldNotStable);
    // The clearer is spent at 0 in {1, 0}, and the bomb it changed places with goes at 24, where
    // the merge by dragging has 11. The far 2 goes off as a bomb at 32 and takes its neighbour at
    // 34, the usual two twentieths later.
    EXPECT_TRUE(clears("24 0 - 34 32", swapTime));
}

TEST_F(Specials, TheTwoColourMergeClearsASecondColour) {
    startHeld("* 0b 1 0 1 1 0");
    // With two colours in play and 0 being the partner's, 1 is the only one left for the second
    // clear, so the outcome does not hang on chance.
    gm().NumOfActiveType = 2;
    SpecialFive& clearer = *SpecialFive::mee;
    clearer.startRoutine(clearer.doPowerMergeFiveX({0, 0}, {1, 0}, at({0, 0}).piece, at({1, 0}).piece));
    wait(2);
    // The 0s are gone by now while the 1s at {4, 0} and {5, 0} still stand. The second colour goes
    // in the two seconds after this, so the colours are cleared in turn and not together.
    EXPECT_TRUE(shows(". x . . 1 1 ."));
    wait(2);
    EXPECT_TRUE(shows(". x . . . . ."));
}

TEST_F(Specials, ASixLinePieceInAMergeSendsASecondWaveOnlyWhenItWasDraggedOnto) {
    // Waves are counted by the objects they leave in the scene: each one accounts for a single
    // active object whose name starts with Blast.
    const auto blasts = [] {
        return std::ranges::count_if(Scenes::activeObjects(),
                                     [](const SceneObject* object) { return object->name.starts_with("Blast"); });
    };
    struct Case {
        Cell from, to;
        int waves;
    };
    // Dragged, it stands on the wave's centre and goes without firing. Dragged onto, it stands in the wave's way.
    for (const auto& [from, to, waves] : {Case{{0, 0}, {1, 0}, 1}, Case{{1, 0}, {0, 0}, 2}}) {
        startHeld("? ? ?\n@ 0 ?");
        swipe(from, to);
        // Long enough for the swap and for a second wave to be set off, yet short enough that the
        // blasts are still in the scene to be counted.
        wait(0.5f);
        EXPECT_EQ(blasts(), waves) << "dragged from " << from.x;
        EXPECT_EQ(countOf<SpecialSix>(), 0);
    }
}

/// A special that picks out a colour, and what sets it off while it stands in the middle. The level has three colours,
/// and neither the 4 above it nor the 5 that it picks is one of them.
struct Spending {
    const char* name;
    const char* middle;
    // The table is built before any fixture exists, so these capture nothing and reach the board
    // through static members when the test calls them.
    std::function<void()> fire;
    /// The piece beneath is cleared this much later, and the special falls while it works. Never when negative.
    float blastBeneath;
};

const Spending spendings[] = {
    {"AMergedColourClearer", "5",
     [] {
         BoardFixture::swipe({0, 1}, {1, 1});
     },
     0.4f},
    {"AColourClearerSetOffByABlast", "*",
     [] {
         BoardFixture::at({1, 1}).destroyBox();
     },
     0.4f},
    {"AColourClearerTakenAwayAtOnce", "*",
     [] {
         BoardFixture::at({1, 1}).forceDestroyBox();
     },
     -1},
    {"TheMagicBallOnAPiece", "5",
     [] {
         SpecialFive::mee->specialfive_powerup(BoardFixture::at({1, 1}), 5, 0.5f, /*visuals=*/true);
     },
     0.4f},
    {"TheMagicBallOnARowClearer", "5h",
     [] {
         SpecialFive::mee->specialfive_zov(BoardFixture::at({1, 1}), 5, /*columns=*/false);
     },
     0},
    {"TheMagicBallOnABomb", "5b",
     [] {
         SpecialFive::mee->specialfive_zov_bomb(BoardFixture::at({1, 1}), 5, 0.5f);
     },
     0},
};

class SpentSpecials : public PiecesFixture, public testing::WithParamInterface<Spending> {};

TEST_P(SpentSpecials, LeaveWhereverTheyHaveFallenAndSpareWhatFellIntoTheirPlace) {
    const Spending& spending = GetParam();
    // `name` is a plain character pointer, and comparing two of those would compare addresses. The
    // string_view makes it a comparison of the text.
    const bool merges = spending.name == std::string_view("AMergedColourClearer");
    std::string drawing = std::string("2 4 2\n") + (merges ? "* " : "0 ") + spending.middle + " 2\n0 2 0";
    start(drawing, {.level = {{"activeObj", "3"}}});
    // For the merge, the special to follow is the colour clearer that starts at {0, 1} and is
    // swiped into the middle. Otherwise it is the piece drawn in the middle.
    const PiecePtr special = at({merges ? 0 : 1, 1}).piece;
    const PiecePtr above = at({1, 2}).piece;

    spending.fire();
    if (spending.blastBeneath >= 0) {
        wait(spending.blastBeneath);
        // With {1, 0} emptied, the special drops from {1, 1} to {1, 0} and the 4 drops into {1, 1}
        // after it. A routine that remembered only the cell would now clear the 4 and leave the
        // special behind.
        at({1, 0}).forceDestroyBox();
    }
    wait(1);
    settle();
    // A clear that is still pending may come due after the board has first come to rest, so there
    // is a second wait, and a second settling for what that clear sets falling.
    wait(3);
    settle();
    EXPECT_EQ(special->pd, nullptr) << text();
    EXPECT_NE(above->pd, nullptr) << text();
    EXPECT_EQ(countOf<SpecialFive>(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, SpentSpecials, testing::ValuesIn(spendings), byName);

class PackedBoard : public PiecesFixture, public testing::WithParamInterface<BoardType> {};

TEST_P(PackedBoard, EndsSettledAndFullWithNoEffectLeft) {
    // The colour clearer is listed twice, so a cell gets one with a chance of 2 in 12, against 1
    // in 12 for each of the others.
    const std::vector<std::string> specials{"0h", "1h", "2v", "3v", "4b", "5b", "0v", "1b", "2h", "*", "*", "@"};
    for (int round = 0; round < 6; ++round) {
        std::string drawing;
        // Nine cells to a line: cells 8, 17 and so on to 80 end theirs, which makes the 81 cells a
        // nine by nine board.
        for (int cell = 0; cell < 81; ++cell) drawing += Random::pick(specials) + (cell % 9 == 8 ? "\n" : " ");
        // The board is drawn at random, so a failure has to print it for the same board to be set
        // up again.
        SCOPED_TRACE(drawing);
        start(drawing, {.level = {{"score", "100000000"}}, .tune = [](GameManager& gm) { gm.boardType = GetParam(); }});
        swipe({4, 4}, {4, 5});
        // Follows the swipe without a wait, so that a second chain starts in the corner before the
        // merge in the middle has run its course.
        at({0, 0}).destroyBox();
        wait(1);
        settle();
        // The board can be at rest while effects are still fading, and the pools are counted
        // below, so these get time to hand back what they took.
        wait(4);

        ASSERT_TRUE(isSettled());
        for (const Board& cell : gm().board) {
            ASSERT_TRUE(cell.isFilled() && cell.piece->thisPiece) << text();
            EXPECT_FALSE(cell.piece->markedForDestroy);
            EXPECT_LT(glm::distance(Vec2{cell.piece->thisPiece->position()}, Vec2{cell.position}), 0.01f);
        }
        // One pooled piece for each cell. More would mean that a cleared piece was never handed
        // back, or that two share a cell.
        EXPECT_EQ(Pool::named("Pieces").spawnedCount(), 81);
        EXPECT_EQ(Pool::named("Particles").spawnedCount(), 0);
        EXPECT_EQ(sparkCount(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, PackedBoard, testing::Values(BoardType::Square, hexagon));

}  // namespace
