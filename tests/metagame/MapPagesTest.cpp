/*
 * Drives the pages that open over the map: the level board with its booster slots, the challenge
 * list, settings and wheel. Most tests open the map at a chosen progress, press buttons by name or
 * by a remembered screen point, wait for the animations and then look at the saved values and at
 * whether the map scrolls again. Remembered points matter because they let a press land after its
 * button has gone or while another page is opening. The last test leaves the map out and runs the
 * click table in bare scenes.
 */
#include <set>

#include "MapFixture.h"
#include "board/Board.h"
#include "board/GameManager.h"
#include "board/KelmUtils.h"
#include "metagame/ClickTable.h"
#include "metagame/LoadThisLevel.h"
#include "metagame/SelectedBoosterAnim.h"
#include "metagame/onMouseDownFun.h"
#include "platform/render/Label.h"

namespace {

class MapPages : public MapFixture {
public:
    // The plus buttons share one name, so the slot is picked by the name of the button's parent.
    // If no reachable slot matches, nothing is pressed and the caller's next check has to notice
    // it.
    static void tapSlot(std::string_view booster) {
        Player::until("TR_Close");
        for (const auto& plus : Player::reachable("Plus"))
            if (plus.object->parent()->name == booster) Player::tapAt(plus.point);
        wait(0.5f);
    }

    static std::string rewardOf(const char* challenge) {
        return Scenes::find(challenge)->child("Coins")->get<Label>()->text;
    }
};

TEST_F(MapPages, BoosterSlotsOpenWithProgress) {
    openMap(1);
    // Slots open at 4, 11 and 12; the values 3 and 10 sit just below a step. The active plus
    // buttons are counted after a reload, because the map reads the progress when it loads.
    for (const auto& [unlocked, slots] : {std::pair{3, 0}, {4, 1}, {10, 1}, {11, 2}, {12, 3}}) {
        Prefs::setInt(StoreManager::levelsUnlockedStr, unlocked);
        reloadMap();
        EXPECT_EQ(std::ranges::count(Scenes::activeObjects(), "Plus", &SceneObject::name), slots) << unlocked;
    }
    EXPECT_EQ(Prefs::getString("booster3unlock"), "boosterunlocked");
}

TEST_F(MapPages, APackIsPaidOnceAndTheTicksFollowTheChoice) {
    openMap(14);
    StoreManager::SaveCoins(60);
    StoreManager::SET_BOOSTER1(2);
    openBoard(14);
    // This booster is in stock, so the tap selects it instead of opening the shop.
    tapSlot("ColorBomb");
    EXPECT_EQ(StoreManager::isBooster1_selected, 1);
    EXPECT_TRUE(SelectedBoosterAnim::obj->RightMark->isActive());

    tapSlot("HR_Power");
    EXPECT_TRUE(shows("Horizontal Power"));
    Player::tap("BOOSTER_BUY", 2);
    Player::until("TR_Play");
    // 60 less one price of 25 is 35; paying twice would leave 10.
    EXPECT_EQ(StoreManager::SHOWCOINS(), 35);
    EXPECT_TRUE(shows("35"));
    EXPECT_EQ(Prefs::getInt("myBoosterKey3"), 3);
    // Buying the other booster has dropped the earlier choice, and its tick with it.
    EXPECT_EQ(StoreManager::isBooster1_selected, 0);
    EXPECT_FALSE(SelectedBoosterAnim::obj->RightMark->isActive());

    // The purchase itself selects nothing: the first tap turns the booster on, the second turns it
    // off.
    for (const int chosen : {1, 0}) {
        tapSlot("HR_Power");
        EXPECT_EQ(StoreManager::isBooster3_selected, chosen);
        EXPECT_EQ(SelectedBoosterAnim::obj->RightMark_H->isActive(), chosen == 1);
    }
}

TEST_F(MapPages, EachChosenBoosterStartsTheLevelAsItsOwnSpecial) {
    // The number is the index in pieceTypes of the piece that the booster puts on the board.
    const std::pair<const char*, int> kinds[] = {{"ColorBomb", 4}, {"HR_Power", 1}, {"VR_Power", 2}};
    openMap(14);
    for (const auto& [name, kind] : kinds) {
        SCOPED_TRACE(name);
        const PreLevelBooster& booster = *PreLevelBooster::named(name);
        booster.setStock(2);
        // From the second turn on this also leaves the level that the turn before started.
        reloadMap();
        openBoard(14);
        tapSlot(name);
        tap("TR_Play");
        wait(1);
        EXPECT_EQ(booster.stock(), 1);
        int placed = 0;
        // Compares the piece in each cell with the expected type; one booster must give exactly
        // one such piece.
        for (Board& cell : KelmUtils::gm->board) placed += cell.pd() == KelmUtils::gm->pieceTypes[kind] ? 1 : 0;
        EXPECT_EQ(placed, 1);
    }
}

TEST_F(MapPages, TooFewCoinsBuyNothingAndGiveTheMapBack) {
    openMap(4);
    // One coin short of the price.
    StoreManager::SaveCoins(24);
    openBoard(4);
    tapSlot("ColorBomb");
    tap("BOOSTER_BUY");
    wait(3);
    EXPECT_EQ(StoreManager::SHOWCOINS(), 24);
    EXPECT_EQ(StoreManager::GET_BOOSTER1_SAVED(), 0);
    EXPECT_FALSE(Player::canReach("TR_Play"));
    EXPECT_TRUE(mapScrolls());
}

TEST_F(MapPages, PlayPressedJustAfterCloseStartsNothing) {
    openMap(1);
    openBoard(1);
    // The point is taken while the button can still be reached, then pressed once the board has
    // begun to close.
    const Vec2 play = Player::until("TR_Play");
    tap("TR_Close");
    Player::tapAt(play);
    wait(2);
    EXPECT_EQ(Scenes::currentName(), "LevelSelection");
}

TEST_F(MapPages, TheChallengeListOpensOnlyUnlockedChallenges) {
    Prefs::setInt(StoreManager::levelsUnlockedDaillyChallenge, 2);
    openMap(1);
    tap("DailyChallenge");
    EXPECT_EQ(rewardOf("DCLevel10"), "50");
    EXPECT_EQ(rewardOf("DCLevel11"), "100");
    EXPECT_FALSE(Scenes::find("DCLevel21"));

    // Only two challenges are unlocked, so the third must not react.
    tap("DCLevel3");
    const Vec2 second = Player::until("DCLevel2");
    // The drag starts on an unlocked button, yet it has to count as scrolling and not as a press.
    drag(second, second + Vec2{0, 60});
    wait(2);
    EXPECT_FALSE(LController::ChallengeMode) << "neither a locked challenge nor a drag opens one";
    drag({270, 600}, {270, 300});
    tap("DCLevel2");
    tap("TR_Play");
    wait(1);
    // Challenge n is stored as level 999 + n, so the second one is 1001.
    EXPECT_EQ(LoadThisLevel::lvlnum, 1001);
    EXPECT_EQ(TargetBoard::LevelNo, 1001);

    reloadMap();
    // No button is pressed here: after a challenge the list comes back by itself when the map
    // loads.
    Player::until("ChallengeClose");
    drag({270, 300}, {270, 700});
    Player::until("DCLevel20");
    tap("ChallengeClose");
    wait(2);
    EXPECT_FALSE(TargetBoard::obj->isOpen());
    EXPECT_TRUE(mapScrolls());
}

TEST_F(MapPages, ALatePressOnTheListsCloseButtonDoesNotTurnAChallengeIntoAMapLevel) {
    openMap(1);
    tap("DailyChallenge");
    tap("DCLevel1");
    ASSERT_TRUE(waitUntil([] { return LController::ChallengeMode; }));
    // Long enough for the board to be on its way, short enough for the list's close button to be
    // reachable still.
    wait(0.3f);
    Player::tapAt(Player::reachable("ChallengeClose").at(0).point);
    Player::until("TR_Play");
    EXPECT_TRUE(LController::ChallengeMode);
    EXPECT_FALSE(LController::isEnabled) << "the map woke up behind the board";
}

TEST_F(MapPages, EveryPageGivesTheMapBackWhenItCloses) {
    openMap(1);
    const std::vector<std::vector<const char*>> visits{{"Setting_Btn", "Setting_Close"},
                                                       {"Setting_Btn", "About_Btn", "About_Close"},
                                                       {"DailyChallenge", "ChallengeClose"},
                                                       {"Level1", "TR_Close"}};
    for (const auto& presses : visits) {
        SCOPED_TRACE(presses.back());
        reloadMap();
        // The last name of a visit closes the page, so it is also the button that must be out of
        // reach afterwards.
        for (const char* name : presses) tap(name);
        wait(1.5f);
        EXPECT_FALSE(Player::canReach(presses.back()));
        EXPECT_TRUE(Player::canReach("Level1"));
        EXPECT_TRUE(mapScrolls());
    }
}

TEST_F(MapPages, TwoButtonsPressedTogetherOpenOnePage) {
    openMap(1);
    const char* openers[] = {"Level1", "Setting_Btn", "SpinWheelBtn", "DailyChallenge"};
    for (const char* first : openers) {
        for (const char* second : openers) {
            reloadMap();
            wait(2.5f);
            // Both points are worked out before the loop makes its first tap, so the second press
            // lands where its button was even if a page is already opening. The pairs include the
            // same button twice.
            for (const Vec2& point : {Player::reachable(first).at(0).point, Player::reachable(second).at(0).point})
                Player::tapAt(point);
            wait(2);
            const TargetBoard& board = *TargetBoard::obj;
            // One flag for each page that the four buttons can open, in the order of the openers;
            // exactly one may be set.
            const bool open[] = {board.isOpen(), Scenes::find("SettingPage") != nullptr, LController::lcpause,
                                 board.ChallengeMode->localScale.x > 0};
            EXPECT_EQ(std::ranges::count(open, true), 1) << first << " and " << second;
        }
    }
}

TEST_F(MapPages, ALevelTappedWithNoLifeOpensNoLivesPageOverTheSettings) {
    openMap(1);
    const Vec2 level = Player::until("Level1");
    // The lives are taken away after the map has opened, so that a tap on the level would lead to
    // the page for more lives if the settings did not block it.
    Prefs::setInt(StoreManager::KEY_LIVES, 0);
    tap("Setting_Btn");
    wait(0.15f);
    Player::tapAt(level);
    wait(2);
    EXPECT_TRUE(Scenes::find("SettingPage"));
    EXPECT_FALSE(Scenes::find("GetMoreLifes"));
}

TEST_F(PlatformTest, EveryRowOfTheClickTableIsSafeInASceneThatLacksItsTarget) {
    std::set<std::string_view> names;
    // A name may stand in several rows; the set keeps one of each, since the button finds its rows
    // by name.
    for (const ClickRow& row : clickTable()) names.insert(row.name);
    EXPECT_EQ(names.size(), 75u);

    // Empty scenes stand in for the real ones, so a row that changes the scene has somewhere to
    // go.
    for (const char* scene : {"Menu", "LevelSelection", "InGame"}) Scenes::define(scene, [](SceneObject&) {});
    // A replay reads the level again, and there is no level file here.
    names.erase("LF_Replay");
    for (const std::string_view name : names) {
        loadScene([&](SceneObject& root) {
            auto& button = root.addChild(std::string(name)).add<onMouseDownFun>();
            // The press is put off until the scene is running. No check follows the steps: getting
            // through them is the test.
            button.callAfter(0, &onMouseDownFun::AfterClick);
        });
        step(3);
    }
}

}  // namespace
