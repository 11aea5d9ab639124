/*
 * Uses the boosters a player can pick during a level and checks what they clear, when, and what
 * they cost. A test selects a power with a known stock, presses a cell, then reads the board, the
 * saved stock and the selection. A table covers the powers that clear pieces, frame by frame, on
 * boards where nothing falls. The separate tests cover refused presses, treasures, swaps,
 * repainting and frost.
 */
#include "PiecesFixture.h"
#include "board/PieceTracker.h"
#include "goals/WinningConditions.h"
#include "metagame/BoosterStrip.h"
#include "metagame/ExtraPack.h"
#include "metagame/Extrapack_btns.h"
#include "pieces/BombPiece.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// Seconds from the press until a power acts. The charts take this moment as their zero.
constexpr float pressDelay = 0.5f;

class InLevelPowers : public PiecesFixture {
public:
    // Sets up everything a press depends on: the slot is usable, the stock is written both to the
    // live array and to the store, and the power is selected. The default stock of 2 lets one use
    // show as 1 and two uses as 0.
    static void select(int slot, int owned = 2) {
        BoosterStrip::obj->slot(slot).usable = true;
        ExtraPack::powerPacks[slot] = owned;
        StoreManager::saveBoosterArray(ExtraPack::powerPacks);
        Extrapack_btns::selectedPowerIs = StoreManager::powerKeys[slot];
    }

    // Reads the store and not the live array, so a use that was never saved shows up as a failure.
    static int saved(int slot) { return StoreManager::getBoosterArray()[slot]; }
    static bool isSelected() { return Extrapack_btns::selectedPowerIs != Extrapack_btns::noPower; }
};

/// The chart counts twentieths of a second from the moment the power acts.
struct Use {
    const char* name;
    int slot;
    const char* board;
    Cell pressed;
    // Has the layout of the board, with a dash for a cell that keeps its piece. The lollipop's 20
    // is one second after the power acts: the cell empties 1.5 seconds after the press, and (1.5 -
    // 0.5) * 20 = 20.
    const char* times;
};

// clang-format off
const Use uses[] = {
    {"Lollipop", PowerSlot::Lollipop, "? ? ?", {1, 0}, "- 20 -"},
    {"MagicBallOnAColour", PowerSlot::MagicBall, "2 ? 2 ? 2", {2, 0}, "22 - 32 - 22"},
    {"MagicBallOnACharacter", PowerSlot::MagicBall, "2 ? 2c ? 2", {2, 0}, "- - 0 - -"},
    {"MagicBallOnAColourClearer", PowerSlot::MagicBall, "? * ? ?", {1, 0}, "1 0 1 2"},
    {"MagicBallOnABomb", PowerSlot::MagicBall, "2b ? ? 2", {0, 0}, "4 - 18 16"},
    {"MagicBallOnARowClearer", PowerSlot::MagicBall, R"(?  2
                                                        2h ?)", {0, 0},
                                                     R"(26 25
                                                        4  -)"},
    {"MagicBallOnAColumnClearer", PowerSlot::MagicBall, R"(?  2
                                                           2v ?)", {0, 0},
                                                        R"(- 25
                                                           4 26)"},
    {"RowRocket", PowerSlot::RocketH, R"(? ? ?
                                         ? ? ?)", {1, 0},
                                      R"(- - -
                                         0 0 0)"},
    {"RowRocketLeavesABombThatBlasts", PowerSlot::RocketH, R"(? ?  ? ?
                                                              ? 0b ? ?)", {1, 0},
                                                           R"(2 2 2 -
                                                              0 - 0 0)"},
    {"ColumnRocketLeavesAColourClearer", PowerSlot::RocketV, R"(? ?
                                                                * ?)", {0, 0},
                                                             R"(0 -
                                                                - -)"},
    {"Cross", PowerSlot::ChocoPlus, R"(? ? ?
                                       ? ? ?
                                       ? ? ?)", {1, 1},
                                    R"(- 0 -
                                       0 0 0
                                       - 0 -)"},
    {"GridOnAPlainPiece", PowerSlot::ChocoGrid, R"(? ? ?
                                                   ? ? ?)", {0, 0},
                                                R"(2 2 -
                                                   0 2 -)"},
    {"GridOnABomb", PowerSlot::ChocoGrid, "0b ? ? ?", {0, 0}, "0 2 2 -"},
    {"GridOnALineClearer", PowerSlot::ChocoGrid, R"(?  ? ? ?
                                                    ?  ? ? ?
                                                    ?  ? ? ?
                                                    0v ? ? ?)", {0, 0},
                                                 R"(0 4 - -
                                                    0 2 - -
                                                    0 0 2 4
                                                    0 0 2 4)"},
};
// clang-format on

class PowerUses : public InLevelPowers, public testing::WithParamInterface<Use> {};

TEST_P(PowerUses, ClearAndCostOne) {
    const Use& use = GetParam();
    startHeld(use.board);
    select(use.slot);
    // Presses the piece directly, so the chart's first frame is the frame of the press and the
    // times are not shifted.
    at(use.pressed).piece->tracker()->onPointerDown();
    // Has to run before the checks below, since it is the call that lets the game's time pass.
    EXPECT_TRUE(clears(use.times, pressDelay));
    EXPECT_EQ(saved(use.slot), 1);
    EXPECT_FALSE(isSelected());
    EXPECT_EQ(gm().moves, 0);
}

// The names become part of the test names, so they must be unique and hold nothing but letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, PowerUses, testing::ValuesIn(uses), byName);

TEST_F(InLevelPowers, APowerThatIsLockedOrUsedUpDoesNothing) {
    startHeld("0 1 2");
    for (const bool locked : {false, true}) {
        // The first round has the power unlocked with none left, and the second has one left but
        // locked.
        select(PowerSlot::ChocoPlus, locked ? 1 : 0);
        // Comes after select, which has just marked the slot as usable.
        BoosterStrip::ChacoPlusEnabled = !locked;
        tapCell({1, 0});
        wait(1.5f);
        EXPECT_TRUE(shows("0 1 2"));
        EXPECT_FALSE(isSelected());
    }
}

TEST_F(InLevelPowers, ColourPowersBounceOffALockAndStaySelected) {
    startHeld("2L ? 2");
    for (const int slot : {PowerSlot::MagicBall, PowerSlot::ColorChanger}) {
        select(slot);
        tapCell({0, 0});
        wait(3);
        EXPECT_TRUE(shows("2L ? 2"));
        // Unlike a press with a locked or used-up power, a bounce keeps the selection, so the
        // player can pick another cell without paying.
        EXPECT_TRUE(isSelected());
        EXPECT_EQ(saved(slot), 2);
    }
}

TEST_F(InLevelPowers, OnlyTheLollipopTakesATreasureAndCountsItOnce) {
    startHeld(
        "? $ ?\n"
        "? ? ?",
        BoardType::Square, {.level = {{"treasures", "3_1"}}});
    // These powers refuse the treasure: nothing is spent, but the selection is dropped.
    for (const int slot : {PowerSlot::MagicBall, PowerSlot::ChocoPlus, PowerSlot::ChocoGrid}) {
        select(slot);
        tapCell({1, 1});
        wait(1.5f);
        EXPECT_EQ(saved(slot), 2);
        EXPECT_FALSE(isSelected());
    }

    // With three in stock, a second use could not fail for want of lollipops, so the count of one
    // treasure does not rest on the stock.
    select(PowerSlot::Lollipop, 3);
    tapCell({1, 1});
    tapCell({1, 1});
    wait(2);
    EXPECT_EQ(Board::wc().treasuresCollected, 1);
    EXPECT_TRUE(
        shows("? . ?\n"
              "? ? ?"));
}

TEST_F(InLevelPowers, TheFreeSwitchKeepsASwapOfTwoSpecials) {
    start("0b 1v 2");
    select(PowerSlot::FreeSwitch);
    // The swap makes no line and would otherwise merge a bomb with a column clearer. The free
    // switch keeps both whole in their new places and counts no move.
    swipe({0, 0}, {1, 0});
    wait(1.5f);
    EXPECT_TRUE(shows("1v 0b 2"));
    EXPECT_EQ(saved(PowerSlot::FreeSwitch), 1);
    EXPECT_EQ(gm().moves, 0);
}

TEST_F(InLevelPowers, TheGridTurnsAColourClearersOwnColourIntoBombs) {
    startHeld("* ? 0 ? 0");
    select(PowerSlot::ChocoGrid);
    tapCell({0, 0});
    // Polls for the moment at which both 0 pieces stand as bombs, because they need not stay on
    // the board.
    EXPECT_TRUE(waitUntil([] { return countOf<BombPiece>() == 2; }, 1));
}

TEST_F(InLevelPowers, TheColourChangerRepaintsAColourAndKeepsTheKinds) {
    startHeld("2 0 2h 1 2F");
    // Taken before the repaint, as it serves below to show what colour 2 looked like.
    const Sprite oldLook = at({0, 0}).piece->thisPiece->getInChildren<SpriteRenderer>()->sprite;
    select(PowerSlot::ColorChanger);
    // The target colour is not part of select and has to be set before the tap.
    ExtraPack::ColorPowerNumber = 4;
    tapCell({0, 0});
    wait(2);
    EXPECT_TRUE(shows("4 0 4h 1 4F"));
    EXPECT_EQ(saved(PowerSlot::ColorChanger), 1);

    // Gives a piece the old colour after the repaint. Changing the look of colour 2 itself, and
    // not that of the pieces on the board, would show here.
    at({1, 0}).piece->resetMe(gm().pieceTypes[PieceCode::Plain], 2);
    EXPECT_EQ(at({1, 0}).piece->thisPiece->getInChildren<SpriteRenderer>()->sprite, oldLook)
        << "the next piece of the old colour still looks it";
}

TEST_F(InLevelPowers, FrostShieldsAPieceFromTheMagicBallAndKeepsNoSpark) {
    startHeld("2b ? ? 2F3");
    select(PowerSlot::MagicBall);
    tapCell({0, 0});
    // Makes sure that a spark did set out for the frosted piece. Otherwise the zero below would
    // prove nothing.
    ASSERT_TRUE(waitUntil([] { return sparkCount() == 1; }));
    wait(3);
    // In the table the same press without frost also empties the last two cells, at 16 and 18.
    // Here the frosted piece stays, so its neighbour survives too.
    EXPECT_TRUE(shows(". ? ? 2F3"));
    EXPECT_EQ(sparkCount(), 0);
}

}  // namespace
