/*
 * Drives the help pop-up through its queue of pages, watches the demonstrations loop, and checks
 * the random layouts behind them. The pop-up needs a running game to pause, so a small board is
 * started first.
 */
#include "tutorials/Help.h"

#include "board/GameManager.h"
#include "support/BoardFixture.h"
#include "tutorials/HelpManager.h"

namespace {

// The demonstrations are numbered from 1 to 16, while `HelpOf` runs from 0 to 15.
constexpr int kindCount = 16;

class HelpTest : public BoardFixture {
protected:
    HelpTest() { start("0 1 2\n1 2 0\n2 0 1"); }

    static HelpManager& popup() { return *HelpManager::Instance(); }

    // The names are joined, so two pages left up together would read "Help4Help9" and match
    // neither. The background is left out.
    static std::string shown() {
        std::string names;
        for (const SceneObject* copy : popup().object().children())
            if (copy->name.starts_with("Help") && copy != popup().HelpBG.get()) names += copy->name;
        return names;
    }
};

TEST_F(HelpTest, ContinueWalksTheQueueAndThenGivesTheGameBack) {
    const Vec3 waitingPlace = popup().object().position();
    // Pages are parted by # and may repeat: 9 has to come up twice.
    popup().StartHelp("4#9#17#9", true);
    popup().HideHelpPopup();  // too early: the panel is still sliding in
    wait(0.6f);
    for (const char* expected : {"Help4", "Help9", "Help17", "Help9"}) {
        EXPECT_EQ(shown(), expected);
        EXPECT_TRUE(GameManager::gamePaused);
        tap("Help_Continue");
        step(2);
    }
    wait(0.6f);
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(GameManager::gamePaused);
    EXPECT_FLOAT_EQ(popup().object().position().x, waitingPlace.x);
}

TEST_F(HelpTest, EveryDemonstrationClearsItsPiecesAndRepeatsWithoutLeavingAnythingBehind) {
    for (int number = 1; number <= kindCount; ++number) {
        SCOPED_TRACE(number);
        popup().StartHelp(std::to_string(number), true);
        wait(0.6f);
        const Help& demonstration = *popup().object().getInChildren<Help>();
        const SceneObject& first = *demonstration.pieces.at(0);
        for (int loop = 0; loop < 3; ++loop) {
            // The first piece is hidden when it is cleared and shown again when the demonstration
            // restarts, so one pass of this loop is one repeat.
            ASSERT_TRUE(waitUntil([&] { return !first.isActive(); }, 3));
            ASSERT_TRUE(waitUntil([&] { return first.isActive(); }, 1.1f));
        }
        step(2);
        // Anything that three repeats left behind would raise the count of children.
        EXPECT_EQ(first.parent()->children().size(), demonstration.pieces.size() + demonstration.tempPieces.size());
        popup().HideHelpPopup();
        step();
    }
}

TEST_F(HelpTest, EveryLayoutFitsItsBoardAndSlidesOneCell) {
    const auto distance = [](Cell a, Cell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); };
    // Layouts are drawn at random, so each kind gets 50 tries.
    for (int draw = 0; draw < 50 * kindCount; ++draw) {
        const HelpLayout layout = HelpLayout::draw(static_cast<HelpOf>(draw % kindCount));
        EXPECT_EQ(distance(layout.cells.at(layout.slider), layout.target), 1);

        // A loner must neither share a cell with another piece nor touch its side. A diagonal
        // neighbour, at distance 2, is allowed.
        std::vector<Cell> taken = layout.cells;
        for (const Cell loner : layout.scattered) {
            for (const Cell other : taken) EXPECT_GT(distance(loner, other), 1);
            taken.push_back(loner);
        }
        for (const Cell cell : taken) EXPECT_TRUE(cell.x >= 0 && cell.x < 5 && cell.y >= 0 && cell.y < 4);
    }
}

}  // namespace
