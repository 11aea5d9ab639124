/*
 * Checks which swipes are accepted and what becomes of them: a line is cleared and counted, a miss
 * slides back, a refused swipe changes nothing. The drawing changes as soon as a swap is accepted,
 * so tests compare it right after the swipe for acceptance and again after a wait for the outcome.
 * Where cleared cells must stay visible, holdGravity comes before the swipe.
 */
#include "board/GameManager.h"
#include "board/PieceTracker.h"
#include "metagame/ExtraPack.h"
#include "metagame/Extrapack_btns.h"
#include "pieces/SpecialFive.h"
#include "support/BoardFixture.h"

namespace {

constexpr const char* oneMove = R"(
    3 2 0 1
    0 0 1 2)";

using Swap = BoardFixture;

TEST_F(Swap, ALineIsCountedClearedAndScored) {
    start(oneMove);
    holdGravity();
    // The 0 at (2, 1) trades places with the 1 below it, which makes 0 0 0 in the bottom row and
    // leaves 3 2 1 1 above.
    swipe({2, 1}, {2, 0});
    wait(1);
    EXPECT_TRUE(shows("3 2 1 1\n. . . 2"));
    EXPECT_EQ(gm().moves, 1);
    EXPECT_EQ(gm().matchCount[0], 3);
    EXPECT_EQ(gm().score, 3 * 10 * gm().pieceTypes[PieceCode::Plain]->scorePerCube);
}

TEST_F(Swap, AMissIsSwappedBackAndNotCounted) {
    start(oneMove);
    swipe({0, 1}, {1, 1});
    EXPECT_TRUE(shows("2 3 0 1\n0 0 1 2"));
    wait(1);
    EXPECT_TRUE(shows(oneMove));
    EXPECT_EQ(gm().moves, 0);
    EXPECT_EQ(at({0, 1}).piece->thisPiece->position(), at({0, 1}).position);
    EXPECT_TRUE(gm().canMove);
}

TEST_F(Swap, AMissIsNotSwappedBackIntoTheGapOfAPieceClearedOnTheWay) {
    start(oneMove);
    holdGravity();
    swipe({0, 1}, {1, 1});
    // The swap has put the 2 here. With it gone, the 3 has no partner to trade back with and must
    // stay at (1, 1) without starting to fall.
    at({0, 1}).forceDestroyBox();
    wait(1);
    EXPECT_TRUE(shows(". 3 0 1\n0 0 1 2"));
    EXPECT_FALSE(at({1, 1}).isFalling);
    EXPECT_EQ(gm().moves, 0);
}

TEST_F(Swap, ASwapBackDoesNotReopenALevelThatHasEnded) {
    start(oneMove);
    swipe({0, 1}, {1, 1});
    // The slide itself shuts canMove, and a swap back normally opens it again. The level ends in
    // between, so it must stay shut.
    ASSERT_TRUE(waitUntil([] { return !gm().canMove; }));
    gm().gameState = GameState::GameFinalizing;
    wait(1);
    EXPECT_FALSE(gm().canMove);
}

TEST_F(Swap, IsRefusedWhileAnyGateIsShut) {
    start(oneMove, {.shuffles = true});
    const std::pair<const char*, bool*> gates[] = {
        {"paused", &GameManager::gamePaused},
        {"shuffling", &Board::IsShuffling},
        {"level over", &gm().canMove},
        {"partner falling", &at({2, 0}).isFalling},
        {"colour routine running", &SpecialFive::BoardShouldNotStable},
    };
    for (const auto& [name, flag] : gates) {
        *flag = !*flag;
        swipe({2, 1}, {2, 0});
        EXPECT_TRUE(shows(oneMove)) << name;
        *flag = !*flag;
    }
}

TEST_F(Swap, NeedsTwoLooseNeighboursOnASettledBoard) {
    constexpr const char* board = "0L 1 2F\n3 2 1";
    start(board);
    // These aim at a locked piece, at a frozen piece and at a diagonal cell. An accepted swap
    // would show at once, so no wait is needed before the comparison.
    swipe({1, 1}, {0, 1});
    swipe({2, 0}, {2, 1});
    swipe({0, 0}, {1, 1});
    EXPECT_TRUE(shows(board));

    gm().notifyBoardHasChanged();
    EXPECT_FALSE(gm().canSwap({0, 0}, {1, 0}));
    gm().moveOnlyAfterSettle = false;
    EXPECT_TRUE(gm().canSwap({0, 0}, {1, 0}));
}

TEST_F(Swap, EverySpellingOfNoPowerStartsASlide) {
    start(oneMove);
    for (const char* nothing : {"None", "none", ""}) {
        Extrapack_btns::selectedPowerIs = nothing;
        swipe({0, 1}, {1, 1});
        EXPECT_TRUE(shows("2 3 0 1\n0 0 1 2")) << nothing;
        // Lets the miss slide back, so that the next round starts from the same board.
        wait(1);
    }
}

TEST_F(Swap, AColourlessPieceCompletesNoLine) {
    start("? ? *\n0 0 $");
    swipe({2, 1}, {2, 0});
    EXPECT_TRUE(shows("? ? $\n0 0 *"));
    wait(1);
    EXPECT_EQ(gm().moves, 0);
}

TEST_F(Swap, TheFreeSwitchKeepsAMissAndCostsNoMove) {
    start(oneMove);
    ExtraPack::powerPacks[PowerSlot::FreeSwitch] = 2;
    ExtraPack::Switchfreely = true;
    swipe({0, 1}, {1, 1});
    // A miss without the switch would be back in place by now. The switch is used up by this one
    // swap: the count drops from 2 to 1 and the flag is cleared.
    wait(1);
    EXPECT_TRUE(shows("2 3 0 1\n0 0 1 2"));
    EXPECT_EQ(gm().moves, 0);
    EXPECT_EQ(StoreManager::getBoosterArray()[PowerSlot::FreeSwitch], 1);
    EXPECT_FALSE(ExtraPack::Switchfreely);
}

TEST_F(Swap, FollowsTheDiagonalsOfAHexagonBoard) {
    // (0, 0), (1, 1) and (2, 1) lie on one rising diagonal.
    start("1 2 0\n3 0 1\n0 2 3", {.tune = [](GameManager& gm) { gm.boardType = BoardType::Hexagon; }});
    holdGravity();
    // Brings a 0 to (2, 1), next to the 0 at (1, 1). On a square grid that would be only a pair,
    // and nothing would be cleared.
    swipe({2, 2}, {2, 1});
    wait(1);
    EXPECT_TRUE(shows("1 2 1\n3 . .\n. 2 3"));
}

}  // namespace
