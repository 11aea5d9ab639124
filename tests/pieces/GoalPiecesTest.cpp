// The countdown, the climbing characters and the treasure.

#include "PiecesFixture.h"
#include "board/PieceTracker.h"
#include "goals/WinningConditions.h"
#include "metagame/ExtraPack.h"
#include "metagame/onMouseDownFun.h"
#include "pieces/SpecialCharPiece.h"
#include "pieces/TimerBombPiece.h"
#include "pieces/TreasurePiece.h"
#include "pieces/Zov_charpiece.h"
#include "platform/render/Label.h"

namespace {

// Shared helpers for the three groups of tests below, which use this class under other names.
// Cells are given as x and y, with y = 0 in the bottom row, while the drawings list the top row
// first.
class GoalPieces : public PiecesFixture {
public:
    static std::string numberOn(Cell cell) { return at(cell).piece->thisPiece->getInChildren<Label>()->text; }
    // Waits for GameOver, which comes later than GameFinalizing, and returns false if the wait
    // runs out.
    static bool levelEnds() {
        return waitUntil([] { return gm().gameState == GameState::GameOver; }, 120);
    }

    /// What the board does at a swap that makes a line, without the luck of the pieces that would fall in.
    static void makeMatchingMove() {
        // The flag has to be up before the move is reported. The call leaves gm().moves at 0,
        // which lets a test tell whether a climb was counted as a move.
        Zov_charpiece::switchChar = true;
        gm().playerMadeAMove();
        wait(1);
    }
};

using Countdown = GoalPieces;

TEST_F(Countdown, DropsByOneForAMoveThatStands) {
    start(
        "3t9 R3 ? 0 ?\n"
        "2t3 R3 0 1 0");
    EXPECT_EQ(numberOn({0, 1}), "9");
    EXPECT_EQ(numberOn({0, 0}), "3");

    // Turns the bottom row into 1 0 0, which is no line, so the swap is undone and the countdown
    // must not move.
    swipe({2, 0}, {3, 0});
    wait(1);
    EXPECT_EQ(numberOn({0, 0}), "3");

    // Brings the upper 0 down to complete 0 0 0. This swap stands, and both countdowns drop by
    // one.
    swipe({3, 1}, {3, 0});
    wait(0.5f);
    settle();
    EXPECT_EQ(numberOn({0, 1}), "8");
    EXPECT_EQ(numberOn({0, 0}), "2");
}

TEST_F(Countdown, KeepsItsStartValueWhenItFallsBeforeTheBoardHasSettled) {
    start(
        "2t4\n"
        "1",
        {.settled = false});
    // The countdown falls into the emptied cell while the board is still unsettled. That landing
    // must not pass for a move.
    at({0, 0}).destroyBox();
    settle();
    EXPECT_EQ(numberOn({0, 0}), "4");
    EXPECT_FALSE(TimerBombPiece::TimerStop);
}

TEST_F(Countdown, CountsAColourMergeOnceItsRoutineHasEnded) {
    // The colour clearer is merged with a plain piece, a column clearer and a bomb in turn, as
    // each may end its routine in its own way.
    for (const char* board : {"* 2 _ 3t5", "* 2v _ 3t5", "* 2b _ 3t5"}) {
        SCOPED_TRACE(board);
        start(board);
        swipe({0, 0}, {1, 0});
        wait(0.6f);
        // The merge is still running at this point, so the move has not been charged yet.
        EXPECT_EQ(numberOn({3, 0}), "5");
        wait(5);
        EXPECT_EQ(numberOn({3, 0}), "4");
    }
}

TEST_F(Countdown, TakesEveryMoveAColourRoutineLetsThrough) {
    start(
        "? 0 ? ?\n"
        "0 1 0 ?\n"
        "* 2 ? 3t5");
    swipe({0, 0}, {1, 0});
    wait(0.6f);
    // Completes 0 0 0 in the middle row while the colour routine is still at work.
    swipe({1, 2}, {1, 1});
    wait(5);
    settle();
    // Holds whether or not the second swipe is accepted: with two moves the number is 3, with one
    // it is 4.
    EXPECT_EQ(numberOn({3, 0}), std::to_string(5 - gm().moves));
}

TEST_F(Countdown, TakesAMoveThatAMouseClimbsAfterOnce) {
    // The board's pass goes up each column from the left: it meets the countdown first on one board, the mouse first
    // on the other.
    for (const char* board : {"?   ?  0 ? ?\n"
                              "3t5 ?  1 0 0\n"
                              "?   0c ? ? ?",
                              "?  ?   0 ? ?\n"
                              "?  3t5 1 0 0\n"
                              "0c ?   ? ? ?"}) {
        SCOPED_TRACE(board);
        start(board, {.level = {{"charCheck", "5"}}});
        // The mouse starts in the other of the first two columns, so 1 - countdown.x is the column
        // in which it must have climbed to row 1.
        const Cell countdown = at({0, 1}).holds<TimerBombPiece>() ? Cell{0, 1} : Cell{1, 1};
        swipe({2, 2}, {2, 1});
        wait(1);
        settle();
        ASSERT_TRUE(at({1 - countdown.x, 1}).holds<Zov_charpiece>()) << "the mouse did not climb:\n" << text();
        EXPECT_EQ(gm().moves, 1);
        // The climb that follows the swipe is a second change on the board, but the countdown may
        // drop only from 5 to 4.
        EXPECT_EQ(numberOn(countdown), "4");
    }
}

TEST_F(Countdown, TwoZerosLoseTheLevelOnceWithoutAnOffer) {
    start(
        "3t1 R3 ? 0 ?\n"
        "2t1 R3 0 1 0",
        {.level = {{"moves", "1"}}});
    // Both countdowns go from 1 to 0 on this one swipe.
    swipe({3, 1}, {3, 0});
    ASSERT_TRUE(levelEnds());
    // Leaves time for a second loss or a late offer of more moves to show itself before the flags
    // are read.
    wait(5);
    EXPECT_FALSE(WinningConditions::islevelfinish);
    EXPECT_FALSE(WinningConditions::isoutofMovesAndTime);
    EXPECT_FALSE(onMouseDownFun::EndCLick);
}

TEST_F(Countdown, AMoveThatMeetsEveryGoalWinsAtZero) {
    start(
        "?   _ ? 0 ?\n"
        "2t1 _ 0 1 0",
        {.level = {{"score", "10"}, {"moves", "3"}}});
    // The line of three meets the score goal of 10 on the same move that takes the countdown from
    // 1 to 0, and the win has to take precedence.
    swipe({3, 1}, {3, 0});
    ASSERT_TRUE(levelEnds());
    EXPECT_TRUE(TimerBombPiece::TimerStop);
    EXPECT_TRUE(WinningConditions::islevelfinish);
}

TEST_F(Countdown, ATreasureBroughtDownByTheLastMoveStillWins) {
    start(
        "?   _ $ 0 ?\n"
        "2t1 _ 0 1 0",
        {.level = {{"score", "10"}, {"moves", "3"}, {"treasures", "1_1"}}});
    // Clears the 0 beneath the treasure, which reaches the bottom row after the countdown has hit
    // zero. The level therefore must not be judged before the fall is over.
    swipe({3, 1}, {3, 0});
    ASSERT_TRUE(levelEnds());
    EXPECT_TRUE(WinningConditions::islevelfinish);
}

using Climber = GoalPieces;

TEST_F(Climber, ClimbsARowAMoveAndEscapesAfterAMoveOfGrace) {
    start(
        "2\n"
        "1\n"
        "0c",
        {.level = {{"charCheck", "1"}}});
    makeMatchingMove();
    EXPECT_TRUE(shows("2\n0c\n1"));
    makeMatchingMove();
    EXPECT_TRUE(shows("0c\n2\n1"));
    // The mouse is in the top row already. This third move is its grace, and the fourth lets it
    // escape.
    makeMatchingMove();
    EXPECT_FALSE(Board::wc().ZovCharEscaped);
    makeMatchingMove();
    ASSERT_TRUE(levelEnds());
    EXPECT_FALSE(WinningConditions::islevelfinish);
    EXPECT_EQ(Board::wc().charsCollected, 0);
}

TEST_F(Climber, DoesNotEscapeFromUnderTheSparkThatCatchesIt) {
    for (const bool isItsColour : {true, false}) {
        start(isItsColour ? "* 0 _ 0c" : "* 1 _ 0c", {.level = {{"charCheck", "5"}}});
        // On a board one row high the mouse starts at the top, so this move uses up its grace and
        // the swipe below is the one on which it would escape.
        makeMatchingMove();
        swipe({0, 0}, {1, 0});
        wait(2.5f);
        // The colour clearer takes the colour it is swapped with. A 0 matches the mouse and
        // catches it, while a 1 leaves it to escape.
        EXPECT_EQ(Board::wc().charsCollected, isItsColour ? 1 : 0);
        EXPECT_EQ(Board::wc().ZovCharEscaped, !isItsColour);
    }
}

TEST_F(Climber, ItsClimbCostsNoMoveAndEarnsNoSecondClimb) {
    struct Case {
        const char* board;
        int caught;
    };
    // The climb makes a line beneath the mouse, which falls back into the bottom row; or it sets off a pinwheel, whose
    // wave catches the mouse and brings the next into the bottom row.
    for (const auto& [board, caught] : {Case{"2  3 4\n"
                                             "1  4 3\n"
                                             "0c 1 1",
                                             0},
                                        Case{"? @  ?\n"
                                             "? 0c ?",
                                             1}}) {
        SCOPED_TRACE(board);
        start(board, {.level = {{"charCheck", "5"}}});
        // On the first board the mouse trades places with the 1 above it, which completes 1 1 1 in
        // the bottom row.
        makeMatchingMove();
        settle();
        EXPECT_EQ(gm().moves, 0) << "the climb was counted as a move";
        EXPECT_EQ(Board::wc().charsCollected, caught);
        EXPECT_EQ(countOf<Zov_charpiece>(), 1);
        bool isInBottomRow = false;
        // The column is left open, because the mouse that follows a catch need not stand where the
        // caught one stood.
        for (int x = 0; x < gm().boardWidth; ++x) isInBottomRow |= at({x, 0}).holds<Zov_charpiece>();
        EXPECT_TRUE(isInBottomRow) << text();
    }
}

TEST_F(Climber, LeavesThePlayersFreeSwitchAlone) {
    // The climb is tried as a plain swap, as one that completes 0 0 0 with the mouse in the
    // middle, and against a locked piece.
    for (const char* board : {"? 1  ?\n? 0c ?", "0 1  0\n? 0c ?", "? 1L ?\n? 0c ?"}) {
        for (const bool armed : {false, true}) {
            SCOPED_TRACE(board);
            start(board, {.level = {{"charCheck", "5"}}});
            ExtraPack::Switchfreely = armed;
            ExtraPack::powerPacks[PowerSlot::FreeSwitch] = 2;
            makeMatchingMove();
            // The climb must neither use up an armed switch nor leave one armed that was not, and
            // the stock of 2 stays whole.
            EXPECT_EQ(ExtraPack::Switchfreely, armed);
            EXPECT_EQ(ExtraPack::powerPacks[PowerSlot::FreeSwitch], 2);
            EXPECT_FALSE(PieceTracker::EnemyMove);
        }
    }
}

TEST_F(Climber, ACatchCallsTheNextWhateverStandsInTheFourthColumn) {
    // The fourth column is missing, blank, taken by another mouse or filled with an ordinary
    // piece.
    for (const char* board : {"0c 1c ?", "0c 1c ? _", "0c ? ? 1c", "0c 1c ? ?"}) {
        SCOPED_TRACE(board);
        start(board, {.level = {{"charCheck", "5"}}});
        at({0, 0}).destroyBox();
        ASSERT_TRUE(waitUntil([] { return !Board::wc().callNewCharpiece; }));
        EXPECT_EQ(Board::wc().charsCollected, 1);
    }
    // Looks at the last board of the loop, where the fourth column could take the new mouse.
    EXPECT_TRUE(at({3, 0}).holds<Zov_charpiece>());
}

TEST_F(Climber, CountsAsCaughtAtTheCentreOfAWave) {
    startHeld("0c @ ?", BoardType::Square, {.level = {{"charCheck", "2"}}});
    swipe({0, 0}, {1, 0});
    wait(1);
    EXPECT_EQ(Board::wc().charsCollected, 1);
}

TEST_F(Climber, TheOlderKindLosesTheLevelOnlyInTheTopRow) {
    start(
        "1\n"
        "0");
    SpecialCharPiece& older = gm().pieceManager->add<SpecialCharPiece>();
    // Called directly with a cell, so the piece can be tried in the bottom and the top row without
    // any play.
    older.onBoardStabilize(at({0, 0}));
    wait(2);
    older.onBoardStabilize(at({0, 1}));
    wait(0.9f);
    // Covers both calls: the bottom row has done nothing in 2.9 seconds, and the top row nothing
    // in 0.9. The loss falls between 0.9 and 1.1 seconds after the second call.
    EXPECT_EQ(gm().gameState, GameState::GameActive);
    wait(0.2f);
    EXPECT_EQ(gm().gameState, GameState::GameFinalizing);
}

using Treasure = GoalPieces;

TEST_F(Treasure, EntersWithTheRefillOfATreasureLevelOnly) {
    for (const bool wanted : {false, true}) {
        start(
            "0 1 2\n"
            "R3 R3 R3",
            {.level = {{"treasures", wanted ? "3_2" : ""}}});
        // With the chance at 100, luck plays no part: three cells are refilled, but 3_2 lets in
        // two treasures.
        Board::wc().chanceToSpawn = 100;
        for (const int x : {0, 1, 2}) at({x, 1}).destroyBox();
        settle();
        EXPECT_EQ(countOf<TreasurePiece>(), wanted ? 2 : 0);
        EXPECT_EQ(std::ssize(Board::wc().treasureList), countOf<TreasurePiece>());
    }
}

}  // namespace
