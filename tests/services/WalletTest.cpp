#include <climits>

#include "metagame/LController.h"
#include "platform/render/Label.h"
#include "platform/storage/Prefs.h"
#include "services/ListenerClass.h"
#include "services/StoreManager.h"
#include "support/PlatformTest.h"

namespace {

class Wallet : public PlatformTest {
public:
    void launch() {
        loadScene([this](SceneObject& root) {
            root.addChild("Listener").add<ListenerClass>();
            root.addChild("StoreManager").add<StoreManager>();
            display = root.addChild("totalcoins").add<Label>("untouched");
        });
    }

    Ref<Label> display;
};

TEST_F(Wallet, GrantsTheStartingCoinsOnlyOnce) {
    launch();
    EXPECT_EQ(Prefs::getInt("GAMEKEY4COINS"), 50);
    EXPECT_EQ(Prefs::getString("Crumbleton"), "datasaved");

    StoreManager::SaveCoins(7);
    launch();
    EXPECT_EQ(StoreManager::SHOWCOINS(), 7);
}

TEST_F(Wallet, RepairsCountsThatTheGameCouldNeverHaveWritten) {
    const std::tuple<const char*, Prefs::Value, int> cases[] = {
        {"levelsUnlock_87", -1, 4}, {"levelsUnlock_87", "rubbish", 4},     {"levelsUnlock_87", 2, 4},
        {"levelsUnlock_87", 6, 6},  {"GAMEKEY4COINS", -1000, 0},           {"GAMEKEY4COINS", INT_MAX, 999999999},
        {"GameLifes", 99, 5},       {"levelsUnlockDaillyChallenge", 0, 1}, {"SpinCount", INT_MAX, 999999999},
    };
    launch();
    Prefs::setString("levelstarsdata_87", "302000");
    for (const auto& [key, stored, repaired] : cases) {
        if (const int* number = std::get_if<int>(&stored))
            Prefs::setInt(key, *number);
        else
            Prefs::setString(key, std::get<std::string>(stored));
        launch();
        EXPECT_EQ(Prefs::getInt(key, -7), repaired) << key;
    }
    Prefs::setIntArray("BOOSTERSFLUMBER", {-5, 2});
    EXPECT_EQ(StoreManager::getBoosterArray(), (std::vector{0, 2, 0, 0, 0, 0, 0, 0}));
}

TEST_F(Wallet, PaysDownToNothingAndRefusesBeyondThat) {
    launch();
    Prefs::setInt("GAMEKEY4COINS", 24);
    EXPECT_FALSE(StoreManager::GETMOVES());
    EXPECT_EQ(StoreManager::SHOWCOINS(), 24);
    EXPECT_EQ(display->text, "untouched");

    StoreManager::AddCoins(1);
    EXPECT_EQ(display->text, "25");
    EXPECT_TRUE(StoreManager::GETMOVES());
    EXPECT_EQ(Prefs::getInt("GAMEKEY4COINS", -1), 0);
    EXPECT_EQ(display->text, "0");
}

TEST_F(Wallet, BoostersCountFromNoneToThreeAndOnlyWhenChosen) {
    StoreManager::SET_BOOSTER2(3);
    StoreManager::SET_BOOSTER2(4);
    EXPECT_TRUE(takeError("MAX 3 BOOSTERS"));
    StoreManager::DEDUCT_A_BOOSTER2();
    EXPECT_EQ(Prefs::getInt("myBoosterKey2"), 2);

    EXPECT_EQ(StoreManager::GET_BOOSTER2_SELECTED(), 0);
    StoreManager::isBooster2_selected = 1;
    EXPECT_EQ(StoreManager::GET_BOOSTER2_SELECTED(), 2);

    StoreManager::DEDUCT_A_BOOSTER1();
    EXPECT_EQ(Prefs::getInt("myBoosterKey1", -1), 0);
}

TEST_F(Wallet, PowerCountsAlwaysFillEverySlot) {
    EXPECT_EQ(StoreManager::getBoosterArray(), (std::vector{2, 1, 0, 0, 2, 2, 2, 0}));
    EXPECT_EQ(Prefs::getString("BOOSTERSFLUMBER"), "AQIAAAABAAAAAAAAAAAAAAACAAAAAgAAAAIAAAAAAAAA");

    Prefs::setIntArray("BOOSTERSFLUMBER", {4, 5});
    EXPECT_EQ(StoreManager::getBoosterArray(), (std::vector{4, 5, 0, 0, 0, 0, 0, 0}));

    Prefs::setString("BOOSTERSFLUMBER", "not base 64!");
    EXPECT_EQ(StoreManager::getBoosterArray(), std::vector<int>(8));
    EXPECT_TRUE(takeError("Corrupt preference file for BOOSTERSFLUMBER"));
}

TEST_F(Wallet, CreatesMissingProgressAndLeavesTheRest) {
    LController::totallevels = 3;
    Prefs::setInt("levelsUnlock_87", 9);
    StoreManager::SetPrefs();
    LController::totallevels = 5;
    StoreManager::SetPrefs();

    EXPECT_EQ(Prefs::getInt("levelsUnlock_87"), 9);
    EXPECT_EQ(Prefs::getInt("levelsUnlockDaillyChallenge"), 1);
    EXPECT_EQ(Prefs::getIntArray("HighScore"), std::vector<int>(3));
}

TEST_F(Wallet, TheRelayOutlivesScenesAndReportsWhatNobodyHears) {
    ListenerClass::sendEventTypeOf(VoskEvents::COINS_UPDATED);
    EXPECT_TRUE(takeError("before there was a relay"));

    launch();
    loadScene([](SceneObject&) {});
    ListenerClass::sendEventTypeOf(VoskEvents::LIFE_BUY_STATUS, true);
    EXPECT_TRUE(wasLogged("lifebuystatusfun =true"));
    ListenerClass::sendEventTypeOf(VoskEvents::POWERUP_BUY_STATUS, StoreManager::MAGICBALL);
    EXPECT_TRUE(wasLogged("powerupbuystatusfun =magic_pwr"));
    ListenerClass::sendEventTypeOf("nobodyListens");
    EXPECT_TRUE(takeError("nobodyListens"));
}

}  // namespace
