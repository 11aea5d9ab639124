#include "board/DruskLevelParserXML.h"
#include "board/GameManager.h"
#include "metagame/LoadThisLevel.h"
#include "metagame/TargetBoard.h"
#include "platform/input/BoxCollider.h"
#include "playtest/Player.h"
#include "support/BoardFixture.h"
#include "tutorials/ButtonsHandler.h"
#include "tutorials/NewUserHelp.h"

namespace {

// The first swap of level 2's sequence is (2,7) down; the hole is a cell that several steps name.
constexpr std::string_view board = R"(
    ? ? ? ? ? ? ? ? ?
    ? ? ? ? ? ? ? ? ?
    ? ? 0 ? ? ? ? ? ?
    ? 0 ? 0 ? ? ? ? ?
    ? ? ? ? ? ? ? ? ?
    ? ? ? ?L ? ? ? ? ?
    ? _ ? ? ? ? ? ? ?
    ? ? ? ? ? ? ? ? ?
    ? ? ? ? ? ? ? ? ?
    ? ? ? ? ? ? ? ? ?)";

/// The least that the step machine needs: its holder, an OK button and a backdrop.
void addBareTutorial(GameManager& gm) {
    SceneObject& root = gm.object();
    gm.transparentBg = root.addChild("Dimmer", {0, 0, -1.5f});
    gm.transparentBg->add<BoxCollider>(Vec2{60});
    gm.transparentBg->setActive(false);

    SceneObject& tutorial = root.addChild("Tutorial", {42, 0, -8});
    NewUserHelp& holder = tutorial.add<NewUserHelp>();
    holder.usualOkPosition = {0, 15, -9};
    holder.okbtn = tutorial.addChild("okBtn");
    holder.okbtn->add<BoxCollider>(Vec2{1});
    holder.okbtn->add<ButtonsHandler>();
}

class GuidedStepsTest : public BoardFixture {
protected:
    void startLevel(int level, int showhelp) {
        start(board, {.tune = [=](GameManager& gm) {
                  LoadThisLevel::lvlnum = level;
                  DruskLevelParserXML::currentLevelVo.showhelp = showhelp;
                  TargetBoard::Hint = false;
                  addBareTutorial(gm);
              }});
        wait(1.5f);
    }

    static bool isOver() { return !TargetBoard::IsHelpShowing && !gm().transparentBg->isActive(); }
    static float depthAt(Cell cell) { return at(cell).piece->thisPiece->position().z; }

    static void expectBoardGivenBack() {
        for (const Board& cell : gm().board) {
            if (!cell.isFilled()) continue;
            EXPECT_FLOAT_EQ(depthAt(cell.arrayRef), cell.position.z);
            EXPECT_TRUE(cell.piece->thisPiece->get<BoxCollider>()->isEnabled());
        }
    }
};

TEST_F(GuidedStepsTest, EverySequenceCanBeFinishedWithOkAloneEvenByADoubleTapper) {
    const struct {
        int level, showhelp, taps;
    } sequences[] = {{1, 1, 2},  {2, 1, 4},  {3, 1, 1},   {4, 1, 2}, {5, 1, 3}, {6, 1, 1}, {7, 1, 1}, {10, 1, 1},
                     {18, 1, 1}, {27, 1, 1}, {105, 1, 1}, {9, 2, 6}, {9, 3, 1}, {9, 4, 1}, {9, 5, 1}, {9, 6, 1}};
    for (const auto& [level, showhelp, taps] : sequences) {
        SCOPED_TRACE(testing::Message() << "level " << level << ", showhelp " << showhelp);
        startLevel(level, showhelp);
        for (int done = 0; done < taps; ++done) {
            EXPECT_FALSE(isOver());
            Player::tap("okBtn", 2);
            wait(1);
        }
        EXPECT_TRUE(isOver());
        EXPECT_FALSE(Player::canReach("okBtn"));
        expectBoardGivenBack();
    }
}

TEST_F(GuidedStepsTest, ALevelWithoutASequenceKeepsItsPauseButtonAndHints) {
    for (const int showhelp : {0, 1, 7}) {
        startLevel(8, showhelp);
        EXPECT_TRUE(isOver());
    }
}

TEST_F(GuidedStepsTest, TheShownSwapMovesOnOnceTheBoardHasSettled) {
    startLevel(2, 1);
    EXPECT_FLOAT_EQ(depthAt({2, 7}), -6);
    EXPECT_FLOAT_EQ(depthAt({3, 6}), -3);

    swipe({2, 7}, {2, 6});
    ASSERT_TRUE(waitUntil([] { return gm().moves == 1; }));
    ASSERT_TRUE(waitUntil([] { return !gm().transparentBg->isActive(); }));
    ASSERT_TRUE(waitUntil([] { return gm().transparentBg->isActive(); }));
    wait(1);
    EXPECT_EQ(NewUserHelp::CurrenthelpNumber, 43);
    EXPECT_FLOAT_EQ(depthAt({2, 5}), -6);
    EXPECT_FLOAT_EQ(depthAt({2, 6}), -3);
}

}  // namespace
