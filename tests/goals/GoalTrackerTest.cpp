/*
 * Checks how a level's goals are counted, shown and met. Attributes passed to start stand in for
 * the level's data, and the tests then play one match or write the counters directly and wait for
 * islevelfinish or the page with LC_Next. EachGoal runs one script over a table with a row for
 * each kind of goal. The remaining tests cover goals that combine or overshoot, the clock, the
 * spawning of treasures and the texts and layout of the goal pop-up.
 */
#include "goals/GoalsFixture.h"
#include "platform/render/Visual.h"

namespace {

using GoalTracker = GoalsFixture;
using Attributes = std::map<std::string, std::string>;

struct GoalCase {
    const char* name;
    const char* board;
    Attributes level;
    /// Its count in the goal panel.
    Ref<Label> WinningConditions::*count;
};

class EachGoal : public GoalsFixture, public testing::WithParamInterface<GoalCase> {};

// The same swipe, (2, 1) to (2, 0), meets the goal on each board. Glass, lock and character lie in
// the line, rock, frost and bear stand at its end in (3, 0), and the treasure drops to the bottom
// row when the piece under it goes.
const GoalCase goalCases[] = {
    {"Score", GoalsFixture::oneMatch, {{"score", "10"}}, nullptr},
    {"ScoreInTime", GoalsFixture::oneMatch, {{"score", "10"}, {"timebase", "20"}}, nullptr},
    {"Glass", "? ? ? ? \n ? ? 0 ? \n 0G 0 ? ?", {}, &WinningConditions::ShadedPanelText},
    {"Rock", "? ? ? ? \n ? ? 0 ? \n 0 0 ? R", {}, &WinningConditions::RockCountText},
    {"Lock", "? ? ? ? \n ? ? 0 ? \n 0L 0 ? ?", {}, &WinningConditions::LockCountText},
    {"Frost", "? ? ? ? \n ? ? 0 ? \n 0 0 ? ?F", {}, &WinningConditions::FrozenCountText},
    {"Bear", "? ? ? ? \n ? ? 0 ? \n 0 0 ? I", {}, &WinningConditions::BearCountText},
    {"Treasure", "? ? ? ? \n $ ? 0 ? \n 0 0 ? ?", {{"treasures", "1_1"}}, &WinningConditions::treasureText},
    {"Character", "? ? ? ? \n ? ? ? ? \n ? ? 0 ? \n 0c 0 ? ?", {{"charCheck", "1"}}, &WinningConditions::CharText},
    {"Merge", "? ? ? ? \n ? ? 10 ? \n 10 10 ? 10", {{"meregethings", "1"}}, &WinningConditions::MergeText},
};

TEST_P(EachGoal, HoldsTheLevelOpenUntilItIsMetAndWinsEvenOnTheLastMove) {
    Attributes level = GetParam().level;
    // insert leaves existing keys alone, so the score cases keep their "10". The others get a
    // score with an X, which the pop-up test below shows is not asked for.
    level.insert({{"score", "1000X"}, {"moves", "1"}});
    start(GetParam().board, {.level = level});
    const auto count = GetParam().count;
    wait(4);
    // Nothing has been matched yet, so a goal that counts as met from the start is caught here.
    ASSERT_FALSE(WinningConditions::islevelfinish);
    if (count) {
        EXPECT_EQ((tracker().*count)->text, "1");
    }

    match();
    ASSERT_TRUE(appears("LC_Next", 90)) << text();
    EXPECT_EQ(PopUpNavigator::prevPop2, "") << "an offer came first";
    if (count) {
        EXPECT_EQ((tracker().*count)->text, "0");
    }
}

INSTANTIATE_TEST_SUITE_P(Goals, EachGoal, testing::ValuesIn(goalCases),
                         [](const auto& goal) { return goal.param.name; });

TEST_F(GoalTracker, ColoursCountDownAtOnceAndAllOfThemAreNeeded) {
    start(oneMatch, {.level = {{"score", "1000X"}, {"collecttarget", "40_40_40_40_40_40"}}});
    match();
    ASSERT_TRUE(waitUntil([] { return gm().matchCount[0] == 3; }));
    // Gives the labels a frame to follow the new count: 40 - 3 leaves 37.
    step();
    EXPECT_EQ(tracker().desc[0]->text, "37 ");
    EXPECT_EQ(tracker().movesText->text, "49");
    settle();

    // The first colour is five over and must show 0, not a negative number. The last is one short,
    // and that alone has to hold the level open.
    gm().matchCount = {45, 40, 40, 40, 40, 39};
    wait(5);
    EXPECT_EQ(tracker().desc[0]->text, "0 ");
    EXPECT_FALSE(WinningConditions::islevelfinish);
    ++gm().matchCount[5];
    EXPECT_TRUE(waitUntil([] { return WinningConditions::islevelfinish; }, 3));
}

TEST_F(GoalTracker, ARescueIsWonByFreeingTheAnimalAndNotByItsColourCounts) {
    start("?S ? ? ? \n ? ? 0 ? \n 0 0 ? ?", {.level = {{"score", "1000X"}, {"collecttarget", "9_9_9_9_9_9"}}});
    Scenes::find("fh")->localScale.x = 0.03f;  // three treats short of free
    wait(4);
    ASSERT_FALSE(WinningConditions::islevelfinish);

    // The line clears three pieces, far from nine of each of six colours, so the win can only come
    // from the rescue.
    match();
    EXPECT_TRUE(waitUntil([] { return WinningConditions::islevelfinish; }, 10));
}

TEST_F(GoalTracker, AGoalMetJustAfterTheMovesRanOutWinsWithoutAnOffer) {
    start(oneMatch, {.level = {{"moves", "1"}}});
    match();
    ASSERT_TRUE(waitUntil([] { return tracker().bmovesdone; }));
    // The goal is met by hand once the last move is known to be spent, in the time before the
    // level would be given up.
    gm().score = tracker().scoreToReach;
    EXPECT_TRUE(appears("LC_Next"));
}

TEST_F(GoalTracker, ATreasureTooManyStillMeetsTheGoal) {
    start(oneMatch, {.level = {{"score", "1000X"}, {"treasures", "2_1"}}});
    tracker().treasuresCollected = 3;
    EXPECT_TRUE(waitUntil([] { return WinningConditions::islevelfinish; }, 3));
    EXPECT_EQ(tracker().treasureText->text, "0");
}

TEST_F(GoalTracker, TreasuresSpawnOnlyWhileMoreAreNeededAndThereIsRoom) {
    start("$ ? $ \n ? ? ? \n ? _ ?", {.level = {{"treasures", "4_3"}}});
    tracker().chanceToSpawn = 100;
    // Column 1 has a hole at the bottom and is left out. Two treasures are on the board, so a
    // limit of 3 leaves room and a limit of 2 does not. With 2 collected and 2 on the board, the 4
    // that the level asks for are covered, and no more may come.
    EXPECT_THAT(tracker().MyTreasurePanels, testing::ElementsAre(Cell{0, 0}, Cell{2, 0}));
    EXPECT_TRUE(tracker().canSpawnTreasure());
    tracker().maxOnScreen = 2;
    EXPECT_FALSE(tracker().canSpawnTreasure());
    tracker().maxOnScreen = 3;
    tracker().treasuresCollected = 2;
    EXPECT_FALSE(tracker().canSpawnTreasure());
}

TEST_F(GoalTracker, TheClockWaitsForPopUpsAndTheMoveLimitLeavesATimedLevelAlone) {
    start(oneMatch, {.level = {{"timebase", "30"}, {"moves", "1"}}, .goalPopUp = true, .settled = false});
    wait(2.5f);
    EXPECT_TRUE(GameManager::gamePaused);
    EXPECT_EQ(tracker().timeText->text, "30");

    wait(0.7f);
    match();
    wait(10);
    EXPECT_EQ(gm().moves, 1);
    EXPECT_FALSE(GameManager::gamePaused);
    // timeKeeper counts the seconds played: 0.7 and 10 after the pop-up, plus the swipe. A clock
    // that had also run through the first 2.5 seconds would be past 13 and outside the range.
    EXPECT_NEAR(tracker().timeKeeper, 11, 1);
}

TEST_F(GoalTracker, ThePopUpSaysWhatTheLevelAsks) {
    const std::pair<Attributes, const char*> captions[] = {
        {{{"score", "900"}, {"moves", "12"}}, "Score 900 in 12 Moves"},
        {{{"score", "900"}, {"timebase", "45"}, {"collecttarget", "5"}},
         "Score 900 in 45 Seconds\n And Collect All Objects"},
        {{{"score", "900X"}, {"collecttarget", "5"}}, "Collect All Objects "},
    };
    for (const auto& [level, caption] : captions) {
        start(oneMatch, {.level = level, .settled = false});
        EXPECT_EQ(tracker().collectTargetTxt->text, caption);
    }
}

TEST_F(GoalTracker, MoreThanFiveGoalsShrinkIntoTheirCards) {
    start("? ? ? ? \n ?F ?L ?G ? \n R I ? ?",
          {.level = {{"collecttarget", "9_9_9_9"}, {"treasures", "2_1"}}, .goalPopUp = true, .settled = false});
    wait(2.5f);
    const Bounds panel = Scenes::find("CollectGamePanel")->getInChildren<Visual>()->bounds();
    const Bounds popUp = tracker().HintTargetHolder->descendant("ui/card")->get<Visual>()->bounds();
    const std::pair<SceneObject*, Bounds> rows[] = {{tracker().placeholderPanel, panel},
                                                    {tracker().HintTargetHolder->child("GoalRow"), popUp}};
    for (const auto& [row, card] : rows) {
        int counts = 0;
        for (const Label* count : row->getAllInChildren<Label>()) {
            if (count->text.empty()) continue;
            ++counts;
            EXPECT_TRUE(card.contains(count->bounds().min()) && card.contains(count->bounds().max())) << counts;
        }
        // Five panel goals from the drawing, four colours and one treasure count make 10. Both the
        // panel in play and the pop-up have to show them all.
        EXPECT_EQ(counts, 10);
    }
}

}  // namespace
