#include <algorithm>

#include "board/DruskLevelParserXML.h"
#include "goals/LcAnim.h"
#include "metagame/GoldCoinBox.h"
#include "metagame/LController.h"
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

}  // namespace
