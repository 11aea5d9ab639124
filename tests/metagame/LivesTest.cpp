/*
 * Checks how lives are lost and refilled over time, with a period of 900 seconds and a ceiling of
 * five. A test writes the saved count and date first, opens a small scene with two labels, then
 * moves the clock and compares store and labels. The saves must be in place before the scene
 * opens, since that is when the time away is made up.
 */
#include "metagame/CountTimer.h"
#include "metagame/UpdateLives.h"
#include "platform/render/Label.h"
#include "platform/storage/Prefs.h"
#include "support/PlatformTest.h"

namespace {

class Lives : public PlatformTest {
public:
    void openScene() {
        loadScene([this](SceneObject& root) {
            timer = root.addChild("Timer").add<Label>();
            count = root.addChild("Count").add<Label>();
            auto& display = root.add<UpdateLives>();
            display.TimerTexts = {timer->object()};
            display.LivesTexts = {count->object()};
        });
        step(2);
    }

    // A result of -1 means that no count has been saved.
    static int stored() { return Prefs::getInt("GameLifes", -1); }

    Ref<Label> timer, count;
};

TEST_F(Lives, CatchUpOnTheTimeTheGameWasClosed) {
    struct Case {
        int lives;
        double secondsAgo;
        int livesAfter;
        std::string minutesLeft;
    };
    // 2010 seconds are two periods and 210 seconds, so two lives come back and 690 seconds remain,
    // shown as 11 minutes. After 870 seconds 30 are left, hence "00". 6e10 does not fit a 32-bit
    // int, -5000 is a date in the future that starts a fresh period, and nine lives are cut to
    // five.
    for (const Case& away : {Case{2, 2010, 4, "11"}, Case{3, 36000, 5, "Fu"}, Case{0, 870, 0, "00"},
                             Case{1, 6e10, 5, "Fu"}, Case{3, -5000, 3, "14"}, Case{9, 0, 5, "Fu"}}) {
        SCOPED_TRACE(away.secondsAgo);
        Prefs::setInt("GameLifes", away.lives);
        Prefs::setString("CounterTime", Clock::now().plusSeconds(-away.secondsAgo).text());
        openScene();
        EXPECT_EQ(count->text, std::to_string(away.livesAfter));
        EXPECT_EQ(timer->text.substr(0, 2), away.minutesLeft);
    }
}

TEST_F(Lives, OnlyTheFirstLossStartsThePeriod) {
    openScene();
    EXPECT_EQ(stored(), 5);
    moveClock(500);
    CountTimer::Instance().DecreaseLive();
    moveClock(600);
    // Seven losses in all from five lives: the count stops at 0. The period still runs from the
    // first loss, so 600 of its 900 seconds are gone.
    for (int loss = 0; loss < 6; ++loss) CountTimer::Instance().DecreaseLive();
    wait(0.7f);
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(timer->text, "04 : 59");

    moveClock(300);
    wait(1);
    EXPECT_EQ(stored(), 1);
    EXPECT_EQ(count->text, "1");
}

TEST_F(Lives, ABadDateOrAClockSetBackCostsNoMoreThanOnePeriod) {
    Prefs::setInt("GameLifes", 2);
    Prefs::setString("CounterTime", "teatime");
    openScene();
    EXPECT_EQ(timer->text, "14 : 59");

    moveClock(-86400);
    wait(2);
    EXPECT_EQ(stored(), 2);
    // One full period after the clock was set back is enough for the next life.
    moveClock(900);
    wait(1);
    EXPECT_EQ(stored(), 3);
}

TEST_F(Lives, EndlessLivesAreNeverLostAndReadFull) {
    Prefs::setInt("GameLifes", 3);
    Prefs::setInt("GivenLives", 1);
    openScene();
    CountTimer::Instance().DecreaseLive();
    wait(1);
    EXPECT_EQ(stored(), 3);
    EXPECT_EQ(count->text, "Full");
}

TEST_F(Lives, AddedLivesShowAtOnce) {
    Prefs::setInt("GameLifes", 4);
    openScene();
    CountTimer::Instance().AddLives(5);
    // Four and five make five, not nine, and the lives label follows before a frame has passed.
    EXPECT_EQ(stored(), 5);
    EXPECT_EQ(count->text, "Full");
    wait(1);
    EXPECT_EQ(timer->text, "Full");
}

}  // namespace
