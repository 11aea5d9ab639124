/*
 * Checks that adverts cover the game, give the input back and pay out as they should. Each test
 * loads a scene with a camera, a game-sized collider and the online services, then finds out who
 * has the input by asking which object lies under a pixel. The advert manager outlives scene loads
 * and is reached through its static instance.
 */
#include "metagame/CountTimer.h"
#include "platform/input/BoxCollider.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/storage/Prefs.h"
#include "scenes/social/Social.h"
#include "social/AdvertManager.h"
#include "support/PlatformTest.h"

namespace {

class AdvertTest : public PlatformTest {
protected:
    AdvertTest() {
        Prefs::setInt("GameLifes", 2);
        loadScene(build);
        wait(0.1f);
    }

    static void build(SceneObject& root) {
        root.addChild("Camera").add<Camera>();
        root.addChild("Game").add<BoxCollider>(Vec2{100});
        addOnlineServices(root);
    }

    static AdvertManager& adverts() { return *AdvertManager::_AdvertInstance; }
    static std::string nameAt(Vec2 pixel) { return Input::objectAt(pixel)->name; }
    static bool gameHasInput() { return nameAt(Screen::size() / 2.f) == "Game"; }
};

TEST_F(AdvertTest, OneBannerStaysOnTheBottomEdgeThroughScenesAndResizes) {
    // Held across the reload to show that the second scene's manager gives way to this one.
    const Ref<AdvertManager> first = adverts();
    loadScene(build);
    adverts().showBannerAd();
    wait(0.1f);
    EXPECT_EQ(Scenes::findComponents<AdvertManager>(), std::vector{first.get()});
    EXPECT_EQ(Scenes::findComponents<BannerView>().size(), 1U);

    Screen::fitInto(540, 1260);
    step();
    EXPECT_EQ(nameAt({270, 1}), "AdvertBanner");
    // The banner covers pixel 1 but ends below 65, where the game is hit again.
    EXPECT_EQ(nameAt({270, 65}), "Game");
}

TEST_F(AdvertTest, AnInterstitialHoldsTheInputUntilClosedAndIsGoodForOneShowing) {
    adverts().showInterstitial();
    adverts().showInterstitial();  // only asks for the next, and must leave the open one alone
    wait(1);
    EXPECT_FALSE(gameHasInput());
    tap("Advert_Close");
    step();
    EXPECT_TRUE(gameHasInput());

    adverts().showInterstitial();
    tap("Advert_Close");
    // The one just closed is used up, so this call opens nothing and the game keeps the input.
    adverts().showInterstitial();
    wait(1);
    EXPECT_TRUE(gameHasInput());
}

TEST_F(AdvertTest, TheVideoGivesALifeOnlyWhenWatchedToItsEnd) {
    adverts().showRewardVideo();
    wait(4);
    tap("Advert_Close");
    // Time after an early close must not count towards the reward.
    wait(10);
    EXPECT_EQ(Prefs::getInt("GameLifes"), 2);

    adverts().showRewardVideo();
    wait(20);
    tap("Advert_Collect");
    step();
    EXPECT_EQ(Prefs::getInt("GameLifes"), 3);
    EXPECT_TRUE(gameHasInput());
}

TEST_F(AdvertTest, TheDebugPanelRunsThePressedOperation) {
    // The surviving manager would be kept in place of the new one, whose debug flag is set below.
    adverts().object().destroy();
    step();
    loadScene([](SceneObject& root) {
        build(root);
        root.getInChildren<AdvertManager>()->isDebug = true;
    });
    step();
    EXPECT_EQ(nameAt({250, Screen::height() - 30}), "Show Full");
    tap("Show Full");
    EXPECT_FALSE(gameHasInput());
}

}  // namespace
