/*
 * Checks the reward box that follows a won challenge, from its page alone up to full runs through
 * the map. The first test puts up the level-complete page by hand and compares the coins before
 * and after the box opens. The Challenge tests share winFirstChallenge, which plays to the win and
 * stops before the box is tapped. One of them goes on through the box back to the list, and the
 * other kills the process around that moment and reads the stored progress and coins back from
 * disk.
 */
#include <algorithm>
#include <csignal>
#include <filesystem>

#include "MapFixture.h"
#include "board/DruskLevelParserXML.h"
#include "board/GameManager.h"
#include "goals/LcAnim.h"
#include "metagame/GoldCoinBox.h"
#include "metagame/LController.h"
#include "platform/Device.h"
#include "playtest/Bot.h"
#include "playtest/LevelPlay.h"
#include "playtest/Workers.h"
#include "services/StoreManager.h"
#include "support/BoardFixture.h"

namespace {

using RewardBox = BoardFixture;

TEST_F(RewardBox, OpensOnceAndShowsTheCoinsThatTheWinPaid) {
    for (const auto& [challenge, reward] : {std::pair{10, 50}, {11, 100}}) {
        start("? ? ?\n? ? ?\n? ? ?");
        LController::ChallengeMode = true;
        // Challenge numbers are offset by 999, so challenge 10 runs as level 1009 and challenge 11
        // as level 1010.
        DruskLevelParserXML::currentLevel = 999 + challenge;
        const int coinsBefore = StoreManager::SHOWCOINS();
        Scenes::find("Pages")->child("Levelcomplete")->setActive(true);

        tap("GoldBoxCLose");
        wait(1);
        GoldCoinBox& box = *GoldCoinBox::obj;
        EXPECT_EQ(box.Coins50->isActive(), reward == 50);
        EXPECT_EQ(box.coins100->isActive(), reward == 100);
        // The tap has already opened the box, so this second call must neither restart the
        // sequence nor pay again.
        box.ShowGoldBox();
        wait(2);
        EXPECT_FALSE(LcAnim::Obj->LcPage->isActive());

        wait(3);
        EXPECT_TRUE(LcAnim::Obj->LcPage->isActive());
        EXPECT_EQ(StoreManager::SHOWCOINS(), coinsBefore) << "the level's end pays, and the page does not pay again";
    }
    // The count runs over both rounds of the loop, so four means two for a box, and a box that
    // opened twice would raise it.
    EXPECT_EQ(std::ranges::count(sounds, "celebration"), 4);
}

class Challenge : public MapFixture {
public:
    /// Goes from the map to the first challenge and wins it, which leaves the reward box waiting for its tap.
    [[nodiscard]] static bool winFirstChallenge() {
        // Returns false when the game scene never comes up, so callers must check the result
        // before they rely on a won level.
        openMap(1);
        tap("DailyChallenge");
        tap("DCLevel1");
        tap("TR_Play");
        if (!waitUntil([] { return Scenes::currentName() == "InGame"; })) return false;
        LevelPlay::settle();
        LevelPlay::gm().score = 999'990;  // one match short of its goal
        return Bot::play().won;
    }
};

TEST_F(Challenge, LeadsFromTheListToTheBoxAndItsCoinsAndBackToTheList) {
    ASSERT_TRUE(winFirstChallenge());

    Player::tap("GoldBoxCLose", 2);
    tap("LC_Next");
    tap("Advert_Close");
    Player::until("DCLevel2");
    EXPECT_EQ(StoreManager::SHOWCOINS(), 100);
    EXPECT_EQ(Prefs::getInt(StoreManager::levelsUnlockedDaillyChallenge), 2);
    EXPECT_EQ(Prefs::getInt(StoreManager::levelsUnlockedStr), 1);
}

TEST_F(Challenge, NoKillKeepsAWinWithoutItsCoins) {
    const std::string store = Device::dataFolder() + Prefs::fileName;
    const struct {
        const char* moment;
        bool tapsBox;
        float seconds;
    } kills[] = {{"as the page opens", false, 0}, {"while the box waits", false, 2}, {"as the box opens", true, 1}};
    for (const auto& kill : kills) {
        SCOPED_TRACE(kill.moment);
        // Runs in a process of its own. A returned string means that the kill was not reached or
        // did not work, so silence is the expected outcome.
        const auto winAndDie = [&](int) {
            Prefs::open(store);
            if (!winFirstChallenge()) return std::string("no win");
            if (kill.tapsBox) Player::tap("GoldBoxCLose");
            wait(kill.seconds);
            // SIGKILL cannot be caught, so no destructor or exit handler gets to save anything:
            // what the parent reads was on disk by then.
            std::raise(SIGKILL);
            return std::string("alive");
        };
        std::optional<std::string> outcome;
        runInProcesses(1, winAndDie, [&](int, const auto& answer) { outcome = answer; });
        ASSERT_FALSE(outcome) << *outcome;

        Prefs::open(store);
        EXPECT_EQ(Prefs::getInt(StoreManager::levelsUnlockedDaillyChallenge), 2);
        EXPECT_EQ(Prefs::getInt(StoreManager::KEY_COINS), 50 + LcAnim::rewardFor(1));
        Prefs::close();
        // Without this the next kill would start from a store in which the challenge is already
        // won.
        std::filesystem::remove(store);
    }
}

}  // namespace
