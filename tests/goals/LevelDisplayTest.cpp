/*
 * Checks what the player sees and hears during a level: combo banners, the score label on a cell
 * and the closing music. Most of it is timed, so the tests wait for moments just before and just
 * after a change. Some of the state is static and outlives a level.
 */
#include "goals/ComboPopUp.h"
#include "goals/GoalsFixture.h"
#include "goals/HUDPopUp.h"
#include "metagame/TargetBoard.h"

namespace {

using LevelDisplay = GoalsFixture;

std::vector<std::string> bannerTexts() {
    std::vector<std::string> texts;
    for (const ComboCharAnim* banner : Scenes::findComponents<ComboCharAnim>())
        texts.push_back(banner->object().getInChildren<Label>()->text);
    return texts;
}

TEST_F(LevelDisplay, AComboShowsAtMostOneBannerAndTheColourClearersComesFirst) {
    const struct {
        int combo;
        bool colourClearer;
        std::vector<std::string> banners;
    } cases[] = {{8, true, {"Rainbow Bake!"}}, {3, false, {}}, {4, false, {"Oven Fresh!"}},
                 {5, false, {"Scrumptious!"}}, {6, false, {}}, {3, true, {"Rainbow Bake!"}}};
    start(oneMatch);
    for (const auto& [combo, colourClearer, banners] : cases) {
        // The flag is only ever set here. The case after a colour clearer expects no banner, so
        // displayCombo must have used the flag up.
        if (colourClearer) ComboPopUp::IsColorBombUsed = true;
        ComboPopUp::obj->startRoutine(ComboPopUp::obj->displayCombo(combo));
        wait(1.5f);
        EXPECT_EQ(bannerTexts(), banners) << "combo " << combo;
        // Together with the wait above this makes 3.1 seconds, enough for the banner to go before
        // the next case looks.
        wait(1.6f);
    }
    EXPECT_THAT(bannerTexts(), testing::IsEmpty());
}

TEST_F(LevelDisplay, AColourClearerOfALevelLeftDuringItsRoutineLendsNoBannerToTheNext) {
    start("* 1h ? ?");
    swipe({0, 0}, {1, 0});
    // The level is left at this point, with the flag still set. The next start has to clear it, or
    // the combo of 4 would get the wrong banner.
    ASSERT_TRUE(ComboPopUp::IsColorBombUsed) << "the merge is waiting for its banner";

    start(oneMatch);
    ComboPopUp::obj->startRoutine(ComboPopUp::obj->displayCombo(4));
    wait(1.5f);
    EXPECT_EQ(bannerTexts(), std::vector<std::string>{"Oven Fresh!"});
}

TEST_F(LevelDisplay, ANewScoreOnACellGetsItsFullTime) {
    start(oneMatch);
    HUDPopUp& label = *at({0, 0}).scoreHUD;
    label.display(30);
    wait(0.2f);
    label.display(60);
    // Half a second after the first score, the label must still be up with the second one. It is
    // gone 0.4 seconds after the second call, so a timer left over from the first would have
    // hidden it by now.
    wait(0.3f);
    EXPECT_EQ(label.object().get<Label>()->text, "+60");
    EXPECT_GT(label.object().localScale.x, 0);
    wait(0.2f);
    EXPECT_EQ(label.object().localScale.x, 0);
}

TEST_F(LevelDisplay, MusicSwitchedOffAndOnAgainStillPlaysOnTheLastPageAndNotBefore) {
    start(oneMatch, {.level = {{"score", "10"}, {"moves", "1"}}});
    TargetBoard::IsHelpShowing = false;
    // Opens the fly-out, then switches the music off and on again. Doing so during play must not
    // start the closing music early.
    for (const char* button : {"Ingame_Exit", "iMusic_On", "iMusic_Off"}) tap(button);
    wait(1);
    EXPECT_THAT(sounds, testing::Not(testing::Contains("level-complete")));

    gm().score = 10;
    ASSERT_TRUE(appears("Levelcomplete", 60));
    wait(2.5f);
    EXPECT_THAT(sounds, testing::Contains("level-complete"));
    EXPECT_EQ(pages().Exit->localScale.x, 0) << "the fly-out stayed open";
}

}  // namespace
