/*
 * Checks what happens between the moment a level is decided and its last page: leftover moves or
 * seconds become specials, the pages open, and stars, scores, unlocks, coins and lives are stored.
 * Most tests start a level, set the score to its goal by hand and wait for the page, and winLevel
 * packs those steps for tests that care only about the result. Results are read from Prefs and
 * from the labels of LcAnim. Several tests win or quit twice, because stored progress must be
 * neither lowered nor paid for again.
 */
#include "goals/GoalsFixture.h"
#include "goals/bar.h"
#include "metagame/LController.h"
#include "metagame/TargetBoard.h"
#include "metagame/onMouseDownFun.h"
#include "platform/GameTime.h"
#include "playtest/Player.h"
#include "services/StoreManager.h"

namespace {

class LevelEnd : public GoalsFixture {
public:
    /// Wins with exactly this score and this much on the score bar.
    void winLevel(int level, int score, float fill = 0) {
        start(oneMatch, {.level = {{"score", "10"}}});
        // The number is set after start, so the plain board is played but the result is stored
        // under this level. Leftover moves are not turned into specials, because their points
        // would change the exact score.
        DruskLevelParserXML::currentLevel = TargetBoard::LevelNo = level;
        tracker().specialTheLeftovers = false;
        gm().score = score;
        bar::barDisplay = fill;
        // A failed ASSERT leaves only this helper. The test that called it goes on with its own
        // checks.
        ASSERT_TRUE(appears("Levelcomplete"));
        wait(4);
    }

    /// The texts that a counter goes through until the level-complete page opens.
    static std::vector<std::string> countdownOf(const Label& counter) {
        std::vector<std::string> texts;
        EXPECT_TRUE(waitUntil(
            [&] {
                const bool ending = gm().gameState != GameState::GameActive;
                // Notes a text only when it differs from the last one, and only after play has
                // ended. The condition is used for its side effect: it runs again and again until
                // the page opens.
                if (ending && (texts.empty() || texts.back() != counter.text)) texts.push_back(counter.text);
                return isShown("Levelcomplete");
            },
            120));
        return texts;
    }
};

TEST_F(LevelEnd, EachMoveLeftBecomesASpecialThatIsFired) {
    start(oneMatch, {.level = {{"score", "10"}, {"moves", "7"}}});
    tracker().movesPerSpecial = 1;
    gm().score = 10;
    // At one move for each special, 7 moves make 7 conversions and 8 texts, counting the 0.
    EXPECT_THAT(countdownOf(*tracker().movesText), testing::ElementsAre("7", "6", "5", "4", "3", "2", "1", "0"));
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "convert"), 7);
    EXPECT_FALSE(tracker().hasRemainingSpecials());
    EXPECT_GT(gm().score, 10);
}

// The celebration and the bonus take a while, and neither the pause button nor a power can act in them.
TEST_F(LevelEnd, TheControlsOfPlayAreDimmedOnceTheLevelIsWon) {
    const std::array controls{"Ingame_Exit", "loly_pwr", "magic_pwr"};
    Prefs::setInt(StoreManager::levelsUnlockedStr, 20);
    start(oneMatch, {.level = {{"score", "10"}, {"moves", "6"}}});
    // The controls must be within reach before the win, or finding them out of reach afterwards
    // would prove nothing.
    for (const char* name : controls) EXPECT_TRUE(Player::canReach(name)) << name;
    match();
    ASSERT_TRUE(waitUntil([] { return tracker().isGameOver; }));
    step();
    int second = 0;
    for (; !isShown("Levelcomplete") && second < 30; ++second) {
        for (const char* name : controls) {
            EXPECT_FALSE(Player::canReach(name)) << name << " at " << second << " s";
            EXPECT_LT(Scenes::find(name)->opacity, 1) << name;
        }
        wait(1);
    }
    // Makes sure that the loop above really looked at the controls for several seconds and was not
    // over at once.
    EXPECT_GE(second, 3) << "the bonus";
}

TEST_F(LevelEnd, AnEndingThatDragsOnIsCutShortAndStillAWin) {
    start(oneMatch, {.level = {{"score", "10"}, {"moves", "999"}}});
    gm().score = 10;
    ASSERT_TRUE(appears("Levelcomplete", 125));
    const int movesLeft = tracker().allowedMoves;
    wait(5);
    // The conversion of moves must have stopped for good when the ending was cut short, and not go
    // on behind the page.
    EXPECT_EQ(tracker().allowedMoves, movesLeft);
    EXPECT_EQ(Prefs::getInt("levelsUnlock_87"), DruskLevelParserXML::currentLevel + 1);
}

TEST_F(LevelEnd, EveryFiveSecondsLeftBecomeASpecialAndSoDoesTheRemainder) {
    start(oneMatch, {.level = {{"score", "10"}, {"timebase", "23"}}});
    // The pause holds the clock at the full 23 seconds, so the countdown is exact: four specials
    // of 5 seconds, then one for the remaining 3.
    GameManager::gamePaused = true;
    tracker().timeKeeper = 0;
    tracker().secondsPerSpecial = 5;
    gm().score = 10;
    EXPECT_THAT(countdownOf(*tracker().timeText), testing::ElementsAre("23", "18", "13", "8", "3", "0"));
}

TEST_F(LevelEnd, AWinStoresItsStarsButNeverLowersThem) {
    const struct {
        const char* before;
        float fill;
        const char* after;
    } cases[] = {{"000", 10, "010"}, {"000", 35, "020"}, {"010", 59.5f, "020"}, {"020", 60, "030"},
                 {"030", 20, "030"}, {"?x!", 35, "?2!"}, {"", 0, "01"}};
    startGame();
    // The string holds one character for each level, and level 2 is the second. A bar at 10 stores
    // one star, 35 and 59.5 store two, and 60 stores three. A win at 20 leaves an earlier 3 alone,
    // and a character that is no digit is replaced without touching its neighbours.
    for (const auto& [before, fill, after] : cases) {
        Prefs::setString("levelstarsdata_87", before);
        winLevel(2, 100, fill);
        EXPECT_EQ(Prefs::getString("levelstarsdata_87"), after);
    }
}

TEST_F(LevelEnd, OnlyTheNewestLevelUnlocksAnotherAndOnlyABetterScoreIsKept) {
    startGame();
    Prefs::setInt("levelsUnlock_87", 7);
    Prefs::setIntArray("HighScore", {500});

    winLevel(7, 1234);
    EXPECT_EQ(Prefs::getInt("levelsUnlock_87"), 8);
    EXPECT_TRUE(WinningConditions::Maxlevelplayed);

    // Level 8 is the newest by now, so winning level 7 again unlocks nothing. The page shows the
    // 900 of this win next to the stored 1234.
    winLevel(7, 900);
    EXPECT_EQ(Prefs::getInt("levelsUnlock_87"), 8);
    EXPECT_FALSE(WinningConditions::Maxlevelplayed);
    EXPECT_EQ(LcAnim::Obj->Score->text, "900");
    EXPECT_EQ(LcAnim::Obj->BestScore->text, "1234");
    EXPECT_TRUE(LcAnim::Obj->BestScore->object().isActiveInScene());

    const std::vector<int> best = Prefs::getIntArray("HighScore");
    // The array began with a single entry and has grown to hold all levels. Level 7 sits at index
    // 6, and the old entry at index 0 is kept.
    ASSERT_EQ(std::ssize(best), LController::totallevels);
    EXPECT_EQ(best[0], 500);
    EXPECT_EQ(best[6], 1234);
}

TEST_F(LevelEnd, ThePageShowsTheStarsOfTheScoreBar) {
    start(oneMatch, {.level = {{"score", "1000"}, {"moves", "0"}}, .settled = false});
    // Here the bar is filled by the score itself and not set by hand as in winLevel, so the stars
    // depend on the real path from points to bar.
    gm().increaseScore(100, {0, 0});
    ASSERT_TRUE(appears("Levelcomplete"));
    wait(4);
    EXPECT_EQ(LcAnim::Obj->Star1->localScale.x, 1);
    EXPECT_EQ(LcAnim::Obj->Star2->localScale.x, 1);
    EXPECT_EQ(LcAnim::Obj->Star3->localScale.x, 0);
}

TEST_F(LevelEnd, AChallengePaysOnceAWinAndKeepsItsBestScoreWhateverItsNumber) {
    startGame();
    const std::string stars = Prefs::getString("levelstarsdata_87");
    Prefs::setInt("levelsUnlockDaillyChallenge", 25);
    for (const auto& [challenge, reward] : {std::pair{10, 50}, {25, 100}}) {
        LController::ChallengeMode = true;
        const int before = coins();
        // Challenge 10 is played as level 1009 and challenge 25 as level 1024, while the page and
        // the score array use the challenge's own number.
        winLevel(999 + challenge, 777);
        EXPECT_FALSE(isShown("LC_Next"));
        Scenes::find("GoldBoxCLose")->get<onMouseDownFun>()->AfterClick();
        ASSERT_TRUE(appears("LC_Next"));
        // The page is shown a second time on purpose: the reward of 50 or 100 must still have been
        // added only once.
        LcAnim::Obj->ShowLevelCompletepage();

        EXPECT_EQ(coins(), before + reward);
        EXPECT_EQ(LcAnim::Obj->Level_no->text, "Level " + std::to_string(challenge));
        EXPECT_EQ(Prefs::getIntArray("DailyHighScore").at(challenge - 1), 777);
    }
    // Only challenge 25 was the newest, so the unlock moves by one in two wins. The progress of
    // the ordinary levels is untouched.
    EXPECT_EQ(Prefs::getInt("levelsUnlockDaillyChallenge"), 26);
    EXPECT_EQ(Prefs::getInt("levelsUnlock_87"), 1);
    EXPECT_EQ(Prefs::getString("levelstarsdata_87"), stars);
}

// The end of a level passes over the colour clearer that it has just fired while its colours go. The next level's end
// has fired nothing yet, though the last special that the level before fired may have stood on the same cell.
TEST_F(LevelEnd, AColourClearerEndsTheLevelAsQuicklyAfterAnotherLevel) {
    const auto endingOf = [this](std::string_view board) {
        start(board, {.level = {{"score", "10"}}});
        tracker().specialTheLeftovers = false;
        gm().score = 10;
        const double won = GameTime::now();
        EXPECT_TRUE(appears("Levelcomplete"));
        return GameTime::now() - won;
    };
    // The time without any history is the yardstick. The level in between ends by firing a special
    // on the same cell, and the third ending may differ from the first by half a second at most.
    const double alone = endingOf("* ? ?\n? ? ?");
    endingOf("1h ? ?\n? ? ?");
    EXPECT_NEAR(endingOf("* ? ?\n? ? ?"), alone, 0.5);
}

TEST_F(LevelEnd, AWonLevelCannotBeLostAnyMore) {
    start(oneMatch, {.level = {{"score", "10"}, {"moves", "1"}}});
    gm().score = 10;
    // Three ways to lose are tried while the win is already due: the check for the last move, the
    // routine that ends the game and the fail page. None may cost a life.
    tracker().checkGameOver();
    tracker().startRoutine(tracker().gameOver(/*isOverd=*/true, 0));
    pages().ShowLevelFail();
    EXPECT_TRUE(appears("LC_Next", 60));
    EXPECT_FALSE(isShown("LF_Replay"));
    EXPECT_EQ(lives(), 5);
}

TEST_F(LevelEnd, ALevelThatWasQuitCannotBeWonBehindItsPage) {
    start(oneMatch, {.level = {{"score", "10"}}});
    match();
    pages().ShowLevelFail();
    // Asking for the page twice must cost one life, from 5 to 4, and not two.
    pages().ShowLevelFail();
    gm().score = 10;
    EXPECT_FALSE(appears("Levelcomplete", 60));
    EXPECT_EQ(lives(), 4);
    EXPECT_EQ(Prefs::getInt("levelsUnlock_87"), 1);
}

TEST_F(LevelEnd, EachUnlockNoticeIsShownOnce) {
    winLevel(11, 100);
    LcAnim& page = *LcAnim::Obj;
    page.BoosterUnlockPopup();
    page.checkUnlock();
    wait(6);
    EXPECT_EQ(page.Booster_text->text, "You have unlocked\nVerticle Power");
    EXPECT_EQ(page.boostername->text, "Color Cake");
    EXPECT_TRUE(page.magic_pwr->isActiveInScene());

    // The text is emptied by hand, so if it is still empty after the second round, the notice was
    // not written again.
    page.Booster_text->text.clear();
    page.BoosterUnlockPopup();
    page.checkUnlock();
    EXPECT_EQ(page.Booster_text->text, "");
    EXPECT_FALSE(page.magic_pwr->isActive());
}

}  // namespace
