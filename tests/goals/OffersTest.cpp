/*
 * Plays small levels until the moves or the time run out, then presses the buttons of the offer
 * that appears and checks coins, lives, clock and flow. A test starts with runOutOfMoves or
 * runOutOfTime, and the pop-up has to be on screen before a button can be pressed. Coins go
 * through the saved preferences, while the game manager and tracker show whether play really went
 * on.
 */
#include "goals/GoalsFixture.h"
#include "goals/bar.h"
#include "metagame/onMouseDownFun.h"

namespace {

class Offers : public GoalsFixture {
public:
    // One match spends the single move, so the offer is due as soon as it has played out.
    void runOutOfMoves() {
        start(oneMatch, {.level = {{"moves", "1"}}});
        match();
        ASSERT_TRUE(appears("keepmoving"));
    }
    void runOutOfTime() {
        start(oneMatch, {.level = {{"timebase", "3"}}});
        ASSERT_TRUE(appears("Time_keepmoving"));
    }
    /// Both presses land before the first is acted on.
    static void pressBoth(std::string_view first, std::string_view second) {
        // The second button is looked up before the first acts, because the first press may hide
        // it. With equal names this is one component pressed twice.
        auto* other = Scenes::find(second)->get<onMouseDownFun>();
        Scenes::find(first)->get<onMouseDownFun>()->AfterClick();
        other->AfterClick();
    }
};

TEST_F(Offers, PayingGivesFiveMovesAndTheOfferComesBackWhenTheyAreGone) {
    runOutOfMoves();
    tap("keepmoving");
    wait(1);
    EXPECT_EQ(coins(), 25);
    EXPECT_EQ(tracker().movesText->text, "5");
    EXPECT_TRUE(tracker().CanMakeMove());
    EXPECT_FALSE(GameManager::gamePaused || isShown("blackbg"));

    // Five more moves made use up the five that were bought, without playing them.
    gm().moves += 5;
    ASSERT_TRUE(appears("keepmoving"));
    EXPECT_EQ(pages().totalcoins->text, "25");
}

TEST_F(Offers, TwoPressesPayOnceAndStartOneClock) {
    runOutOfTime();
    pressBoth("Time_keepmoving", "Time_keepmoving");
    EXPECT_EQ(tracker().timeText->text, "15");
    // One clock goes from 15 to 10 in this time; a second one would take it to about 5.
    wait(5.5f);
    EXPECT_EQ(coins(), 25);
    EXPECT_EQ(tracker().timeText->text, "10");
}

TEST_F(Offers, GivingUpJustAfterPayingNeitherEndsNorWinsTheLevel) {
    runOutOfTime();
    pressBoth("Time_keepmoving", "endgame");
    wait(5);
    EXPECT_EQ(gm().gameState, GameState::GameActive);
    EXPECT_FALSE(onMouseDownFun::EndCLick);
}

TEST_F(Offers, WithTooFewCoinsTheOfferStaysUpAndTakesNothing) {
    runOutOfMoves();
    // One coin below the price; 25 coins further down are just enough and leave 0.
    Prefs::setInt("GAMEKEY4COINS", 24);
    tap("keepmoving");
    wait(1);
    EXPECT_EQ(coins(), 24);
    EXPECT_THAT(sounds, testing::Contains("refuse"));
    EXPECT_FALSE(tracker().CanMakeMove());

    Prefs::setInt("GAMEKEY4COINS", 25);
    tap("keepmoving");
    wait(1);
    EXPECT_EQ(coins(), 0);
    EXPECT_TRUE(tracker().CanMakeMove());
}

TEST_F(Offers, GivingUpTwiceCostsOneLifeAndLeavesNothingForTheReplay) {
    runOutOfMoves();
    bar::obj->ShowTwoStar();
    pressBoth("endgame", "endgame");
    ASSERT_TRUE(appears("LF_Replay", 1));
    wait(3);
    EXPECT_EQ(lives(), 4);

    // Set by hand, so that the check below passes only if the new start clears it.
    onMouseDownFun::EndCLick = true;
    start(oneMatch);
    EXPECT_FALSE(onMouseDownFun::EndCLick);
    EXPECT_EQ(bar::StarCount, 0);
}

TEST_F(Offers, ClosingTheSkipBoardBringsTheOfferBack) {
    runOutOfTime();
    pages().hideNoTimePop();
    pages().ShowSkipLevelBoard();
    tap("Skip_Level_No");
    EXPECT_TRUE(appears("Time_keepmoving", 1));
}

TEST_F(Offers, TheHistoryReopensThePopUpBeforeTheCurrentOne) {
    runOutOfMoves();
    pages().showNoTimePop();
    EXPECT_FALSE(isShown("keepmoving"));
    pages().ShowPrevPopup();
    step(2);
    EXPECT_TRUE(isShown("keepmoving"));
    // Going back also turns the order round: the pop-up just left is now the previous one.
    EXPECT_EQ(PopUpNavigator::prevPop2, "showNoTimePop");
}

}  // namespace
