/*
 * Checks what happens when pieces are cleared: damage to neighbouring obstacles, the making of
 * specials, match counts, flights to the goal icons and the stars. The tests clear pieces by a
 * swipe or by hitting a cell directly, then let game time pass, since much of the effect comes
 * later than the call.
 */
#include "board/DruskLevelParserXML.h"
#include "board/GameManager.h"
#include "goals/WinningConditions.h"
#include "goals/bar.h"
#include "support/BoardFixture.h"

namespace {

using Clearing = BoardFixture;

TEST_F(Clearing, ALineSplashesTheObstaclesBesideItAndNoOthers) {
    start(R"(
        R R2 0 R
        0 0  1 R)");
    // Gravity must be held before the swipe, or falling pieces would fill the gaps that the text
    // comparison looks for.
    holdGravity();
    swipe({2, 1}, {2, 0});
    wait(1);
    // The swipe puts 0 0 0 into the bottom row. Rocks touching it lose one layer, so R2 becomes R
    // and single rocks vanish, while the top right rock touches the line at no side and stays.
    EXPECT_TRUE(shows(". R 1 R\n. . . ."));
}

TEST_F(Clearing, ALongLineStaysPutUntilItsSpecialIsMade) {
    start(R"(
        ? ? 0 ?
        0 0 1 0
        ? 2 3 ?)");
    swipe({2, 2}, {2, 1});
    ASSERT_TRUE(waitUntil([] { return gm().currentCombo > 0; }));
    const PiecePtr root = at({2, 1}).piece;
    const PiecePtr above = at({1, 2}).piece;
    // Opens gaps beneath the matched row while its special is still being made, which would let
    // the row drop if it were not held.
    at({1, 0}).forceDestroyBox();
    at({2, 0}).forceDestroyBox();

    wait(gm().timeValidateMatch + 0.05f);
    EXPECT_EQ(root->pd, gm().pieceTypes[PieceCode::ColumnClearer]);
    EXPECT_EQ(gm().matchCount[0], 4);
    EXPECT_NE(above->pd, nullptr);
}

TEST_F(Clearing, APieceBeyondTheColourSlotsIsCountedNowhere) {
    start("11 ?");
    at({0, 0}).destroyBox();
    EXPECT_FALSE(at({0, 0}).isFilled());
    EXPECT_EQ(gm().matchCount, decltype(gm().matchCount){});
    EXPECT_TRUE(gm().canMove);
}

TEST_F(Clearing, AColourClearerHitDuringTheLevelEndLeavesNoInvisiblePiece) {
    start("? * ?");
    const PiecePtr clearer = at({1, 0}).piece;
    gm().gameState = GameState::GameFinalizing;
    at({1, 0}).destroyBox();
    EXPECT_NE(clearer->pd, nullptr);
    settle();
    EXPECT_EQ(clearer->pd, nullptr);
}

TEST_F(Clearing, AWantedPieceFliesToItsIconAndIsThenParked) {
    start("0 1", {.level = {{"collecttarget", "5_5_5_5_5_5"}}});
    // Taken before the hit, because this spare object is the one that will make the flight.
    const SceneObject& spare = gm().currentSpare();
    at({0, 0}).destroyBox();
    EXPECT_EQ(Vec2{spare.position()}, Vec2{at({0, 0}).position});

    const Vec2 icon = Board::wc().TargetRef.front()->position();
    EXPECT_TRUE(waitUntil([&] { return glm::distance(Vec2{spare.position()}, icon) < 0.01f; }));
    wait(1);
    EXPECT_LT(spare.position().y, -100);
}

TEST_F(Clearing, StarsComeAtTheirShareOfTheStarsScore) {
    start("? ?", {.level = {{"score", "9800X"}}});
    // Points count tenfold, so the score goes from 1490 to 1510 and then to 11510, past the 9800
    // for the stars. A star's flag stays true until that star has been earned.
    gm().increaseScore(149, {});
    EXPECT_TRUE(gm().starOne);
    gm().increaseScore(2, {});
    EXPECT_FALSE(gm().starOne);
    EXPECT_TRUE(gm().starTwo);
    gm().increaseScore(1000, {});
    EXPECT_FALSE(gm().starTwo || gm().starThree);
    EXPECT_EQ(bar::barDisplay, bar::fullFill);
}

TEST_F(Clearing, WithoutAStarsScoreTheBarStaysWhereItIs) {
    start("? ?");
    DruskLevelParserXML::currentLevelVo.starsScoreNumber = 0;
    gm().increaseScore(5, {});
    EXPECT_EQ(gm().score, 50);
    EXPECT_EQ(bar::barDisplay, 0);
}

}  // namespace
