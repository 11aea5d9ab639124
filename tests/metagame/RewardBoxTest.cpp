#include <algorithm>

#include "MapFixture.h"
#include "board/DruskLevelParserXML.h"
#include "board/GameManager.h"
#include "goals/LcAnim.h"
#include "metagame/GoldCoinBox.h"
#include "metagame/LController.h"
#include "playtest/Bot.h"
#include "playtest/LevelPlay.h"
#include "services/StoreManager.h"
#include "support/BoardFixture.h"

namespace {

using RewardBox = BoardFixture;

TEST_F(RewardBox, OpensOnceAndShowsTheCoinsThatThePagePays) {
    for (const auto& [challenge, reward] : {std::pair{10, 50}, {11, 100}}) {
        start("? ? ?\n? ? ?\n? ? ?");
        LController::ChallengeMode = true;
        DruskLevelParserXML::currentLevel = 999 + challenge;
        const int coinsBefore = StoreManager::SHOWCOINS();
        Scenes::find("Pages")->child("Levelcomplete")->setActive(true);

        tap("GoldBoxCLose");
        wait(1);
        GoldCoinBox& box = *GoldCoinBox::obj;
        EXPECT_EQ(box.Coins50->isActive(), reward == 50);
        EXPECT_EQ(box.coins100->isActive(), reward == 100);
        box.ShowGoldBox();
        wait(2);
        EXPECT_FALSE(LcAnim::Obj->LcPage->isActive());

        wait(3);
        EXPECT_TRUE(LcAnim::Obj->LcPage->isActive());
        EXPECT_EQ(StoreManager::SHOWCOINS(), coinsBefore + reward);
    }
    EXPECT_EQ(std::ranges::count(sounds, "celebration"), 4);
}

using Challenge = MapFixture;

TEST_F(Challenge, LeadsFromTheListToTheBoxAndItsCoinsAndBackToTheList) {
    openMap(1);
    tap("DailyChallenge");
    tap("DCLevel1");
    tap("TR_Play");
    ASSERT_TRUE(waitUntil([] { return Scenes::currentName() == "InGame"; }));
    LevelPlay::settle();
    LevelPlay::gm().score = 999'990;  // one match short of its goal
    ASSERT_TRUE(Bot::play().won);

    Player::tap("GoldBoxCLose", 2);
    tap("LC_Next");
    tap("Advert_Close");
    Player::until("DCLevel2");
    EXPECT_EQ(StoreManager::SHOWCOINS(), 100);
    EXPECT_EQ(Prefs::getInt(StoreManager::levelsUnlockedDaillyChallenge), 2);
    EXPECT_EQ(Prefs::getInt(StoreManager::levelsUnlockedStr), 1);
}

}  // namespace
