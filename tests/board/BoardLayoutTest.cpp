/*
 * Runs the board layout inside a live game: a test starts a board from a drawing, fills the
 * layout's digit arrays, calls one of its methods and reads the result back from those arrays or
 * from the cells. The start has to come first, because the layout is looked up on the running game
 * manager's object. The later tests count the frame parts in the scene and compare the grid
 * overlay with the cells.
 */
#include "board/BoardLayout.h"

#include <gmock/gmock.h>

#include "board/BorderController.h"
#include "board/DruskLevelParserXML.h"
#include "board/GameManager.h"
#include "board/VisualizedGrid.h"
#include "platform/render/GuideLines.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "support/BoardFixture.h"

namespace {

using testing::Each;
using testing::ElementsAre;

class Layout : public BoardFixture {
protected:
    static BoardLayout& layout() { return *gm().object().get<BoardLayout>(); }

    // Deals the row anew from the given digits and returns the colour of each piece in board
    // order. The showhelp value is written to the shared level record and stays there until
    // something sets it again.
    static std::vector<int> laidOutRow(std::vector<int> colourDigits, int showhelp) {
        DruskLevelParserXML::currentLevelVo.showhelp = showhelp;
        layout().colorArray = std::move(colourDigits);
        layout().setupGamePieces();
        std::vector<int> colours;
        for (const Board& cell : gm().board) colours.push_back(cell.piece->slotNum);
        return colours;
    }

    // The match is case-sensitive, so "Border_" and "BORDER_" count two separate groups of parts.
    static int shownFrameParts(std::string_view prefix) {
        const auto objects = Scenes::activeObjects();
        return std::count_if(objects.begin(), objects.end(),
                             [&](auto* part) { return part->name.starts_with(prefix); });
    }
};

TEST_F(Layout, DigitsBecomePanelsAndPieces) {
    const char* drawing = R"(_  0h  1v  2bL
                             *  @   $   3t7
                             R3 I2  ?G  2c)";
    start(drawing);
    EXPECT_TRUE(shows(drawing));
}

TEST_F(Layout, ColourDigitsAreExactInATutorialAndShiftedTogetherElsewhere) {
    start("5 ? ? ?");
    const auto shifted = laidOutRow({0, 1, 2, 3}, 0);
    // Digit 0 leaves the 5 in place, while the other digits move by one common amount, modulo 6.
    // If digit 1 comes out as 5, digits 2 and 3 must come out as 0 and 1.
    EXPECT_THAT(shifted, ElementsAre(5, testing::_, (shifted[1] + 1) % 6, (shifted[1] + 2) % 6));
    EXPECT_THAT(laidOutRow({0, 1, 4, 0}, 1), ElementsAre(0, 1, 4, 0));
}

TEST_F(Layout, AStartingLineLosesAPieceThatTheLevelDidNotFix) {
    start("0 1 2");
    gm().eliminatePreStartMatch = true;
    EXPECT_THAT(laidOutRow({2, 2, 2}, 1), ElementsAre(testing::Ne(2), 2, 2));

    layout().pieceArray = {0, 0, PieceCode::Bomb};
    laidOutRow({0, 0, 0}, 0);
    // Colouring the pieces by hand makes a line whatever the deal was. The third cell holds the
    // level's bomb, so the middle piece has to give way instead.
    for (Board& cell : gm().board) cell.piece->slotNum = 2;
    layout().postPrestartMatch();
    EXPECT_EQ(at({0, 0}).piece->slotNum, 2);
    EXPECT_NE(at({1, 0}).piece->slotNum, 2);
    EXPECT_EQ(at({2, 0}).pd(), gm().pieceTypes[PieceCode::Bomb]);
}

TEST_F(Layout, ARandomLayoutKeepsToItsLimits) {
    start("? ? ? ? ? ? ? ? ?\n? ? ? ? ? ? ? ? ?\n? ? ? ? ? ? ? ? ?");
    layout().randomPanelLimit = {{"basic", 0}, {"hole", 0}, {"frost", 1}};
    int frosted = 0;
    for (int round = 0; round < 20; ++round) {
        layout().randomize();
        const auto frost = std::count(layout().panelArray.begin(), layout().panelArray.end(), PanelCode::Frost);
        EXPECT_LE(frost, 1);
        EXPECT_THAT(layout().panelArray, Each(testing::AnyOf(PanelCode::Basic, PanelCode::Frost)));
        frosted += frost;
    }
    // More than one frost panel over 20 rounds shows that the limit of 1 applies to each call
    // afresh. It also proves that frost turns up at all.
    EXPECT_GT(frosted, 1);
}

TEST_F(Layout, EditsCycleThroughTheDigits) {
    start("R3 0b");
    layout().clickAll(-1);
    // The rock steps back to a lock, and the basic panel wraps round to the other end of the
    // codes. The strength 3 of the rock falls back to 1.
    EXPECT_THAT(layout().panelArray, ElementsAre(PanelCode::Lock, PanelCode::Rescue));
    EXPECT_THAT(layout().pStrength, Each(1));
    layout().togglePanel(1, 1);
    layout().togglePiece(0, -1);
    layout().toggleColor(0, -1);
    EXPECT_EQ(layout().panelArray[1], PanelCode::Basic);
    EXPECT_EQ(layout().pieceArray[0], PieceCode::Countdown);
    EXPECT_EQ(layout().colorArray[0], 6);
    layout().resetMe();
    EXPECT_THAT((std::vector{layout().panelArray, layout().pieceArray, layout().colorArray}), Each(ElementsAre(0, 0)));
}

TEST_F(Layout, TheFrameHasABoxBehindEveryCellButTheHoles) {
    start("? _\n? ?", {.level = {{"ingamebg", "5"}}});
    EXPECT_EQ(shownFrameParts("Boxx"), 3);
    EXPECT_EQ(shownFrameParts("Border_") + shownFrameParts("BORDER_"), 0);
    EXPECT_EQ(Scenes::findComponent<BoarderPannel>()->object().get<SpriteRenderer>()->sprite.name(),
              "board/frame_crust_5");

    layout().RamScript();
    // The three cells form an L, whose outline has 8 cell-long edges and 6 corners, five outer and
    // one inner.
    EXPECT_EQ(shownFrameParts("Border_"), 8);
    EXPECT_EQ(shownFrameParts("BORDER_"), 6);
}

TEST_F(Layout, TheGridOverlayLiesOnTheCells) {
    for (const BoardType type : {BoardType::Square, BoardType::Hexagon}) {
        start("? ? ?\n? ? ?", {.tune = [type](GameManager& gm) { gm.boardType = type; }});
        const VisualizedGrid& grid = *gm().object().get<VisualizedGrid>();
        EXPECT_TRUE(grid.guides->lines.empty());
        gm().showGrid = gm().showCorners = true;
        step(grid.refreshRate);
        EXPECT_EQ(grid.guides->lines.size(), 6 * 4 + 4 * 2u);
        for (const Board& cell : gm().board) EXPECT_LT(glm::distance(grid[cell.arrayRef], cell.position), 1e-4f);
    }
}

}  // namespace
