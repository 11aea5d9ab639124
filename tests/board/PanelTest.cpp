/*
 * Draws small boards as text and checks how panels take hits, hold pieces back and pass them
 * through portals. A test calls start with a drawing, acts through swipes, taps or direct hits,
 * then compares the board with a second drawing or reads counts, tiles and pieces directly. The
 * last line of a drawing is row 0, and a number after a panel letter is its strength. The lollipop
 * state is static, so selectLollipop sets all of it anew before a tap.
 */
#include "board/BoardPanel.h"
#include "board/DruskLevelParserXML.h"
#include "board/GameManager.h"
#include "goals/WinningConditions.h"
#include "metagame/BoosterStrip.h"
#include "metagame/ExtraPack.h"
#include "metagame/Extrapack_btns.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "services/StoreManager.h"
#include "support/BoardFixture.h"

namespace {

class Panels : public BoardFixture {
protected:
    static const std::string& pictureOf(const SceneObject* tile) { return tile->get<SpriteRenderer>()->sprite.name(); }

    static void selectLollipop(int count, bool unlocked = true) {
        BoosterStrip::LolyPopEnabled = unlocked;
        ExtraPack::powerPacks[PowerSlot::Lollipop] = count;
        Extrapack_btns::selectedPowerIs = StoreManager::LOLYPOP;
    }

    const LevelVO& level = DruskLevelParserXML::currentLevelVo;
};

TEST_F(Panels, AMatchHitsWhatLiesUnderItAndSplashesWhatStandsBeside) {
    start(R"(R2  ?F   ?    ?G
             0G2 0L   1    0
             I   R    ?L   ?)");
    holdGravity();
    swipe({3, 1}, {2, 1});
    wait(1);
    EXPECT_TRUE(shows(R"(R   ?   ?   ?G
                         .G  .   .   1
                         .   .   ?L  ?)"));
    EXPECT_EQ(std::tie(level.rockCount, level.FrozenCount, level.lockCount, level.ShaddedpanelCount, level.BearCount),
              std::tuple(1, 0, 1, 2, 0));
    EXPECT_EQ(WinningConditions::obj->RockCountText->text, "1");
    EXPECT_EQ(WinningConditions::obj->BearCountText->text, "0");
}

TEST_F(Panels, EachPanelIsCountedOnceWhenDirectHitsRemoveIt) {
    start("?F2 ?L2 R2 ?G2 I2");
    const int* counts[] = {&level.FrozenCount, &level.lockCount, &level.rockCount, &level.ShaddedpanelCount,
                           &level.BearCount};
    for (int x = 0; x < 5; ++x) {
        SCOPED_TRACE(x);
        BoardPanel& panel = *at({x, 0}).panel;
        EXPECT_TRUE(panel.gotHit());
        EXPECT_EQ(*counts[x], 1);
        // At strength 2 the first hit leaves the count at 1 and the second takes it to 0. A third
        // finds nothing to strike, so it must return false and leave the count alone.
        EXPECT_TRUE(panel.gotHit());
        EXPECT_FALSE(panel.gotHit());
        EXPECT_EQ(*counts[x], 0);
    }
    EXPECT_TRUE(Scenes::find("Key"));
    wait(2.6f);
    EXPECT_FALSE(Scenes::find("Key"));
}

TEST_F(Panels, TilesShowTheStrengthLeftAndKeepTheirFloor) {
    start("? R5 ?L");
    BoardPanel& rock = *at({1, 0}).panel;
    const std::string floor = pictureOf(rock.defaultPanel);
    // Strengths 5, 4 and 3 share one picture, while 2 and 1 have their own. The fifth splash
    // removes the rock's tile.
    for (const char* picture : {"panels/rock_2", "panels/rock_2", "panels/rock_2", "panels/rock_1", "panels/rock_0"}) {
        EXPECT_EQ(pictureOf(rock.backPanel), picture);
        rock.splashDamage();
        EXPECT_EQ(pictureOf(rock.defaultPanel), floor);
    }
    EXPECT_FALSE(rock.backPanel);
    EXPECT_LT(at({2, 0}).panel->frontPanel->position().z, at({2, 0}).piece->thisPiece->position().z);
}

TEST_F(Panels, TheFloorIsChequeredWhateverTheHeight) {
    for (const char* drawing : {"? ? ?\n? ? ?", "? ? ? ?\n? _ ? ?\n? ? ? ?", "? ?\n? ?\n? ?\n? ?"}) {
        start(drawing);
        const std::string corner = pictureOf(at({0, 0}).panel->defaultPanel);
        for (const Board& cell : gm().board) {
            if (!cell.panel->defaultPanel) continue;
            // A running index such as x * height + y would fail on even heights: with two rows,
            // cell (1, 0) would get 2 and look like the corner.
            const bool isLikeCorner = (cell.arrayRef.x + cell.arrayRef.y) % 2 == 0;
            EXPECT_EQ(pictureOf(cell.panel->defaultPanel) == corner, isLikeCorner) << drawing;
        }
    }
}

TEST_F(Panels, LockedAndFrozenPiecesNeitherSwapNorFall) {
    start(R"(0L 1F
             .  .)");
    EXPECT_TRUE(shows("0L 1F\n. ."));
    start("0 0 1 0L\n2 2 3 2F");
    // Either swipe would complete a line if it were accepted, 0 0 0 above or 2 2 2 below, so an
    // unchanged board means that both were refused and not merely swapped back.
    swipe({3, 1}, {2, 1});
    swipe({2, 0}, {3, 0});
    wait(1);
    EXPECT_TRUE(shows("0 0 1 0L\n2 2 3 2F"));
}

TEST_F(Panels, PiecesFallThroughHolesButNeverRestInThem) {
    start("0\n_\n_\n.\n_");
    EXPECT_TRUE(shows("?\n_\n_\n0\n_"));
}

TEST_F(Panels, APortalFeedsTheExitOfItsOwnNumber) {
    // Column 0 drains through A into B: the 0 goes first and lands at the bottom of column 6, then
    // the 1 rests on it. Column 4 has a single gap, so A2 passes only the 2, and the 3 moves down
    // behind it.
    start(R"(1 _ 3  _ B2 _ B
             0 _ 2  _ .  _ .
             A _ A2 _ 4  _ .)");
    EXPECT_TRUE(shows(R"(? _ ?  _ B2 _ B
                         ? _ 3  _ 2  _ 1
                         A _ A2 _ 4  _ 0)"));
}

TEST_F(Panels, PortalsThatLeadNowhereStayShut) {
    // No exit; an exit on the bottom row; an exit that leads back to its own entrance.
    const char* drawing = R"(0 _ 1  _ ?  _ B3
                             1 _ 0  _ ?  _ 2
                             A _ A2 _ B2 _ A3)";
    start(drawing);
    EXPECT_TRUE(shows(drawing));
}

TEST_F(Panels, AGapInARingOfPortalsDoesNotGoRoundForEver) {
    // One exit over its own entrance, and two that feed each other.
    start(R"(B _ B2 _ B3
             0 _ 2  _ 4
             . _ .  _ 5
             1 _ 3  _ 0
             A _ A3 _ A2)");
    // A piece that moves into the gap of a ring leaves another gap behind it, so the board has to
    // come to rest with the gap still open.
    wait(1);
    EXPECT_TRUE(isSettled()) << text();
}

TEST_F(Panels, AHoleOverAPortalKeepsNoPiece) {
    // Both entrances ask for a piece, and the exit needs only one.
    start(R"(0 _ 1 _ B
             _ _ _ _ _
             A _ A _ .)");
    EXPECT_TRUE(shows(R"(? _ ? _ x
                         _ _ _ _ _
                         x _ x _ ?)"));
}

TEST_F(Panels, TheLollipopStrikesRockOnceAndABearTwice) {
    start("R3 I3");
    selectLollipop(2);
    tapCell({0, 0});
    // The tap spends the charge and puts the power away at once, but the rock is struck later, so
    // it still shows R3. The bear takes one hit at the tap and one after the delay: I3, I2, I.
    EXPECT_TRUE(shows("R3 I3"));
    EXPECT_EQ(Extrapack_btns::selectedPowerIs, "none");
    EXPECT_EQ(StoreManager::getBoosterArray()[PowerSlot::Lollipop], 1);

    selectLollipop(1);
    tapCell({1, 0});
    EXPECT_TRUE(shows("R3 I2"));
    wait(1);
    EXPECT_TRUE(shows("R2 I"));
    EXPECT_EQ(ExtraPack::mee->specialPacks_txt[PowerSlot::Lollipop]->text, "+");
}

TEST_F(Panels, TheLollipopNeedsACountAnUnlockAndSomethingToBreak) {
    start("I2 A");
    // Each tap fails one condition alone: no count, no unlock, then a portal as the target. A
    // refused tap must neither spend the lollipop nor drop the selection.
    selectLollipop(0);
    tapCell({0, 0});
    selectLollipop(1, /*unlocked=*/false);
    tapCell({0, 0});
    selectLollipop(1);
    tapCell({1, 0});
    wait(1);
    EXPECT_TRUE(shows("I2 A"));
    EXPECT_EQ(ExtraPack::powerPacks[PowerSlot::Lollipop], 1);
    EXPECT_EQ(Extrapack_btns::selectedPowerIs, StoreManager::LOLYPOP);
}

}  // namespace
