/*
 * Plays the guided lessons of the shipped levels in the real scene, either by tapping OK through
 * them or by making the swaps that the hand shows. `startLevel` brings a level to the point where
 * its lesson can begin, `followTheHand` carries out one guided swap, and `isOver` with
 * `expectBoardGivenBack` tells whether the player has the board again. The lesson's state is
 * static and shared by the levels that a test starts in turn, so hints are set anew at each start.
 */
#include "board/GameManager.h"
#include "goals/WinningConditions.h"
#include "metagame/TargetBoard.h"
#include "pieces/BombPiece.h"
#include "pieces/HorizontalPiece.h"
#include "pieces/SpecialFive.h"
#include "pieces/VerticalPiece.h"
#include "platform/input/BoxCollider.h"
#include "platform/storage/Prefs.h"
#include "playtest/LevelPlay.h"
#include "playtest/Levels.h"
#include "playtest/Player.h"
#include "services/StoreManager.h"
#include "support/PlatformTest.h"
#include "tutorials/NewUserHelp.h"
#include "tutorials/TutorialSteps.h"

namespace {

using LevelPlay::gm;

/// The shipped tutorial levels, in the real scene.
class GuidedStepsTest : public PlatformTest {
protected:
    GuidedStepsTest() { startGame(); }

    /// Returns once the goal pop-up and the help pages are out of the way.
    static void startLevel(int level, bool hints = false) {
        // Set before the level is entered, so that it holds from the first step.
        TargetBoard::Hint = hints;
        enterLevel(level);
        // The pages pause the game, so tapping goes on until it is no longer paused; a level
        // without pages skips the loop.
        wait(4.2f);
        while (GameManager::gamePaused) tap("Help_Continue");
        wait(0.6f);
    }

    // Both must hold, since a lesson can be showing at a moment when its OK button cannot be
    // reached.
    static bool isOver() { return !TargetBoard::IsHelpShowing && !Player::canReach("okBtn"); }
    static bool showsFrame() { return NewUserHelp::mee->frame1->isActive(); }

    // Depth and collider are checked piece by piece, as a single piece left out of place or deaf
    // to touch is enough to spoil the level. Empty cells have no piece to check.
    static void expectBoardGivenBack() {
        EXPECT_FALSE(gm().transparentBg->isActive());
        EXPECT_TRUE(Player::canReach("Ingame_Exit"));
        for (const Board& cell : gm().board) {
            if (!cell.isFilled()) continue;
            EXPECT_FLOAT_EQ(cell.piece->thisPiece->position().z, cell.position.z);
            EXPECT_TRUE(cell.piece->thisPiece->get<BoxCollider>()->isEnabled());
        }
    }

    static bool handIsOn(Cell cell) {
        // Depth is dropped and each axis counts alone: with a size of 1, a hand 0.3 off across and
        // 0.5 off upwards is not on the cell.
        const Vec2 miss = glm::abs(Vec2{Scenes::find("Glove")->position() - gm().board[cell].position});
        return std::max(miss.x, miss.y) < 0.4f * gm().size;
    }

    /// Follows the hand as a player would: from the piece under its fingertip to the other one in the frame.
    static void followTheHand() {
        ASSERT_TRUE(waitUntil(showsFrame, 20));
        // Read only once the frame shows, because a step without a swap has nothing to
        // dereference.
        const auto [from, to] = *tutorialStep(NewUserHelp::CurrenthelpNumber).swap;
        for (const Cell cell : {from, to})
            EXPECT_TRUE(waitUntil([cell] { return handIsOn(cell); }, 2)) << "step " << NewUserHelp::CurrenthelpNumber;

        // The count is taken before the swipe, so that a refused swap is noticed. Waiting for the
        // frame to go keeps the next call from taking the old frame for its own.
        const int moves = gm().moves;
        LevelPlay::swipe(from, to);
        ASSERT_TRUE(waitUntil([&] { return gm().moves > moves && !showsFrame(); }, 1));
        LevelPlay::settle();
    }
};

TEST_F(GuidedStepsTest, SlowEverySequenceCanBeFinishedWithOkAloneEvenByADoubleTapper) {
    // `taps` counts steps, not touches: level 2 must end after exactly four double taps. Were the
    // second touch to skip a step, the lesson would be over too early and the check before the
    // next tap would fail.
    const struct {
        int level, taps;
    } sequences[] = {{1, 2},  {2, 4},  {3, 1},  {4, 2},  {5, 3},  {6, 1},  {7, 1},  {10, 1},
                     {18, 1}, {24, 6}, {27, 1}, {31, 1}, {41, 1}, {45, 1}, {55, 1}, {105, 1}};
    for (const bool hints : {true, false}) {
        for (const auto& [level, taps] : sequences) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", hints " << hints);
            startLevel(level, hints);
            for (int done = 0; done < taps; ++done) {
                EXPECT_FALSE(isOver());
                Player::tap("okBtn", 2);
                wait(1);
            }
            EXPECT_TRUE(isOver());
            expectBoardGivenBack();
        }
    }
}

TEST_F(GuidedStepsTest, ALevelWithoutASequenceKeepsItsPauseButtonAndHints) {
    // These levels have no lesson, so they count as over at once, even with hints on.
    for (const int level : {8, 13}) {
        startLevel(level, /*hints=*/true);
        EXPECT_TRUE(isOver());
        expectBoardGivenBack();
    }
}

// The pause button and a locked power's pop-up stay away during a lesson, and say so; a power in hand still acts.
TEST_F(GuidedStepsTest, ALessonDimsTheControlsThatCannotActUntilItIsOver) {
    const auto looksDimmed = [](const char* name) { return Scenes::find(name)->opacity < 1; };
    // With level 24 unlocked the power is in hand, so it stays bright and within reach during the
    // lesson.
    Prefs::setInt(StoreManager::levelsUnlockedStr, 24);
    startLevel(24);
    ASSERT_TRUE(TargetBoard::IsHelpShowing);
    EXPECT_FALSE(Player::canReach("Ingame_Exit"));
    EXPECT_TRUE(Player::canReach("loly_pwr"));
    EXPECT_FALSE(looksDimmed("loly_pwr"));

    // Now the progress is too low for `chocoplus_pwr`, which therefore has only its pop-up to
    // offer and is dimmed like the pause button.
    Prefs::setInt(StoreManager::levelsUnlockedStr, 2);
    startLevel(2);
    ASSERT_FALSE(isOver());
    for (const char* name : {"Ingame_Exit", "chocoplus_pwr"}) {
        EXPECT_FALSE(Player::canReach(name)) << name;
        EXPECT_TRUE(looksDimmed(name)) << name;
    }
    while (!isOver()) {
        Player::tap("okBtn");
        wait(1);
    }
    for (const char* name : {"Ingame_Exit", "chocoplus_pwr"}) EXPECT_FALSE(looksDimmed(name)) << name;
    // The same button answers again after the lesson, and its pop-up pauses the game.
    Player::tap("chocoplus_pwr");
    EXPECT_TRUE(waitUntil([] { return GameManager::gamePaused; }, 1)) << "the locked power's pop-up";
}

TEST_F(GuidedStepsTest, TheGuidedSwapsMakeTheSpecialsThatTheyPromise) {
    startLevel(2, /*hints=*/true);
    followTheHand();
    // The extra brackets keep the comma in {2, 6} from splitting the macro's arguments.
    EXPECT_TRUE((gm().board[{2, 6}].holds<VerticalPiece>()));
    followTheHand();
    followTheHand();
    EXPECT_TRUE((gm().board[{7, 0}].holds<HorizontalPiece>()));
    followTheHand();
    EXPECT_TRUE(isOver());

    startLevel(3);
    followTheHand();
    EXPECT_TRUE((gm().board[{3, 3}].holds<BombPiece>()));

    // Three steps in all: two swaps, then one that is left with OK.
    startLevel(5);
    followTheHand();
    EXPECT_TRUE((gm().board[{3, 2}].holds<SpecialFive>()));
    followTheHand();
    tap("okBtn");
    EXPECT_TRUE(waitUntil(isOver, 1));
}

TEST_F(GuidedStepsTest, TheOtherGuidedSwapsCanBeFollowedToo) {
    startLevel(1);
    followTheHand();

    startLevel(4);
    for (int swap = 0; swap < 2; ++swap) followTheHand();

    startLevel(24);
    // The first step here shows no swap to follow, so OK leads on to the four that do.
    tap("okBtn");
    for (int swap = 0; swap < 4; ++swap) followTheHand();
    EXPECT_TRUE(waitUntil([] { return Board::wc().MergesCollected > 0; }, 1));
}

TEST_F(GuidedStepsTest, ASwapThatIsNoLongerThereIsNotPointedAt) {
    // OK passes over the swap that would have made the `SpecialFive` at {3, 2}, which the next
    // step builds on.
    startLevel(5);
    tap("okBtn");  // so there is no cake to swap
    wait(1.5f);
    // The step still comes up, but without a frame, and OK remains as the way on.
    EXPECT_EQ(NewUserHelp::CurrenthelpNumber, 13);
    EXPECT_FALSE(showsFrame());
    EXPECT_TRUE(Player::canReach("okBtn"));
}

}  // namespace
