/*
 * Tests the map itself: what it shows for the saved progress, how it scrolls, and what happens by
 * itself after a win. Progress is written to the preferences or handed to the controller, then the
 * map is reloaded or stepped and its buttons, stars, marker and camera are read. After a first win
 * the order is fixed: the marker flies, a new power is announced if there is one, and then the
 * next board opens. The last test builds the separate vertical list in a scene of its own.
 */
#include "MapFixture.h"
#include "metagame/LevelSelection.h"
#include "metagame/LoadThisLevel.h"
#include "social/scoreLoaderScript.h"

namespace {

class Map : public MapFixture {
public:
    // Level numbers start at 1 and the list at 0, hence the shift.
    static SceneObject& button(int level) { return *LController::obj->levels.at(level - 1); }
    static bool isLocked(int level) { return button(level).get<LoadThisLevel>()->isLocked; }

    static int starsOn(int level) {
        // Stars are separate child objects, and those not earned are inactive, so the name alone
        // is not enough.
        return std::ranges::count_if(button(level).children(), [](const SceneObject* part) {
            return part->name.starts_with("Star") && part->isActive();
        });
    }

    static bool markerIsOn(int level) {
        // Only x and y are compared, as marker and button may lie at different depths.
        return glm::distance(Vec2{LController::obj->MovingIcon1->position()}, Vec2{button(level).position()}) < 0.1f;
    }
};

TEST_F(Map, ShowsTheStoredProgressAndNoButtonPastTheLastLevel) {
    openMap(5);
    // One digit per level, first level first. Loading the map fills the string up with zeros to 25
    // digits, so level 5 has no stars.
    Prefs::setString(StoreManager::levelstarsStr, "2103");
    reloadMap();

    EXPECT_EQ(Prefs::getString(StoreManager::levelstarsStr), "2103" + std::string(levelCount - 4, '0'));
    EXPECT_EQ((std::vector{starsOn(1), starsOn(2), starsOn(3), starsOn(4), starsOn(5)}), (std::vector{2, 1, 0, 3, 0}));
    EXPECT_FALSE(isLocked(5));
    EXPECT_TRUE(isLocked(6));
    EXPECT_TRUE(markerIsOn(5));
    EXPECT_TRUE(Scenes::find("Level25"));
    EXPECT_FALSE(Scenes::find("Level26"));
}

TEST_F(Map, OnlyATapOnAnOpenLevelOpensItsBoard) {
    openMap(2);
    tap("Level3");
    wait(1);
    EXPECT_FALSE(TargetBoard::obj->isOpen());

    const Vec2 level2 = Player::until("Level2");
    // The drag begins on an open level, but moving 60 pixels makes it a scroll.
    drag(level2, level2 - Vec2{60, 0});
    wait(1);
    EXPECT_FALSE(TargetBoard::obj->isOpen());

    reloadMap();
    openBoard(2);
    EXPECT_TRUE(shows("Level 2"));
    // Level 2 has no score goal, so its board names the collecting goal instead.
    EXPECT_TRUE(shows("Collect All Objects"));
    EXPECT_FALSE(mapScrolls());
    tap("TR_Close");
    openBoard(1);
    EXPECT_TRUE(shows("Reach the score : 1000 "));
}

TEST_F(Map, GlidesAfterADragAndStopsAtItsEnds) {
    openMap(1);
    drag({400, 630}, {300, 630});
    // Taken after the finger is up, so whatever the camera gains from here is the glide.
    const float released = cameraX();
    wait(3);
    EXPECT_GT(cameraX(), released + 1);

    // Twelve long flings are more than the map needs, so the camera must be held at its limit
    // exactly.
    for (int fling = 0; fling < 12; ++fling) drag({520, 630}, {20, 630});
    EXPECT_FLOAT_EQ(cameraX(), LController::obj->MaxVal);
    for (int fling = 0; fling < 12; ++fling) drag({20, 630}, {520, 630});
    EXPECT_FLOAT_EQ(cameraX(), LController::obj->MinVal);
}

TEST_F(Map, AFirstWinFliesTheMarkerOnAndOpensTheNextBoard) {
    openMap(4);
    returnFromFirstWin(4);
    // The store already says level 5, but the map still shows the state before the win so that the
    // flight has a start.
    EXPECT_TRUE(markerIsOn(4));
    EXPECT_TRUE(isLocked(5));

    wait(1.6f);
    for (const char* name : {"LivesButton", "Setting_Btn", "SpinWheelBtn", "DailyChallenge"})
        EXPECT_FALSE(Player::canReach(name)) << name << " cannot open its page during the flight";
    // The level button can still be reached during the flight, unlike the four above; its tap has
    // to be ignored.
    Player::tapAt(Player::reachable("Level4").at(0).point);
    wait(0.6f);
    EXPECT_TRUE(LController::isEnabled) << "nothing opens during the flight";
    EXPECT_TRUE(markerIsOn(5));

    Player::until("TR_Play");
    EXPECT_FALSE(isLocked(5));
    EXPECT_TRUE(shows("Level 5"));
    // The flag is used up, so another load of the map does not repeat the flight.
    EXPECT_FALSE(WinningConditions::Maxlevelplayed);
    tap("TR_Close");
    Player::until("Setting_Btn");
}

TEST_F(Map, ANewPowerIsAnnouncedOnceBeforeTheNextBoard) {
    openMap(9);
    returnFromFirstWin(9);
    LController::obj->unlockLvlsWithFB = true;  // progress from the backend waits its turn
    wait(4);
    EXPECT_TRUE(shows("Flavour Bomb "));
    // The board has to wait for the notice, then opens without a tap.
    EXPECT_FALSE(TargetBoard::obj->isOpen());
    Player::until("TR_Play");
    EXPECT_TRUE(shows("Level 10"));

    // The announcement is remembered, so loading the map again at the same progress stays quiet.
    reloadMap();
    wait(4);
    EXPECT_FALSE(shows("Flavour Bomb "));
}

// A page opened in the moment before the notice is due would have the notice laid over it.
TEST_F(Map, ANewPowerIsAnnouncedOnlyOnceThePageOpenBeforeItHasClosed) {
    struct Case {
        const char *open, *close;
    };
    openMap(6);
    for (const Case& page : {Case{"Level6", "TR_Close"}, Case{"Setting_Btn", "Setting_Close"},
                             Case{"SpinWheelBtn", "Spin_Close"}, Case{"DailyChallenge", "ChallengeClose"}}) {
        // Removing the saved mark makes the notice due again, so one progress serves all four
        // pages.
        Prefs::remove(StoreManager::LOLIPOP_UNLOCK_LVL_STR);
        reloadMap();
        tap(page.open);
        wait(2);
        EXPECT_FALSE(shows("Flumber Popper")) << page.open;
        tap(page.close);
        EXPECT_TRUE(waitUntil([] { return shows("Flumber Popper"); }, 5)) << page.open;
        wait(4);
        EXPECT_TRUE(LController::isFreeForPage()) << page.open;
    }
}

TEST_F(Map, StaysUsableOnceTheLastLevelIsWon) {
    openMap(levelCount);
    // The saved progress is now 26, one past the last button, and the marker has to stay on 25.
    returnFromFirstWin(levelCount);
    EXPECT_TRUE(markerIsOn(levelCount));
    openBoard(levelCount);
    EXPECT_EQ(TargetBoard::LevelNo, levelCount);
}

TEST_F(Map, StaysUsableWhenALevelCannotBeRead) {
    openMap(2);
    // The start-up check keeps such a level out of a cached file, so it is put straight into the reader.
    DruskLevelParserXML::xmlDoc = XmlElement::parse(levelFile(3));
    // Level 3 names a board that does not exist, and winning level 2 makes it the one to open
    // next.
    returnFromFirstWin(2);
    wait(4);
    tap("Level3");
    wait(2);
    EXPECT_TRUE(takeError("3"));
    EXPECT_FALSE(Player::canReach("TR_Play"));
    // The failed level must not keep the others from opening.
    openBoard(2);
}

TEST_F(Map, ShowsProgressThatArrivesFromTheBackend) {
    openMap(1);
    Prefs::setInt(StoreManager::levelsUnlockedStr, 15);
    // The first character is no digit and must count as no stars, without moving the digits behind
    // it.
    Prefs::setString(StoreManager::levelstarsStr, "x" + std::string(levelCount, '2'));
    LController::obj->unlockLvlsWithFB = true;
    // A single frame applies the progress; the map is not loaded again.
    step();
    EXPECT_TRUE(markerIsOn(15));
    EXPECT_FALSE(isLocked(15));
    EXPECT_EQ(starsOn(14), 2);
    EXPECT_EQ(starsOn(1), 0);
    EXPECT_TRUE(TargetBoard::obj->Booster3_Unlock->isActive());
}

TEST_F(Map, FriendsStandOnTheirLevelsUnlessThePlayerDoesOrThereIsNoSuchLevel) {
    openMap(4);
    // Level 2 is the only valid place: the player stands on 4, 500 does not exist and 0 is no
    // level.
    scoreLoaderScript::currentPlayingFriends = {{{2, "a"}, {4, "b"}, {500, "c"}, {0, ""}}};  // the last is the player
    reloadMap();
    const auto objects = Scenes::activeObjects();
    ASSERT_EQ(std::ranges::count(objects, "Friend", &SceneObject::name), 1);
    EXPECT_FLOAT_EQ(Scenes::find("Friend")->position().x, button(2).position().x);
}

TEST_F(PlatformTest, TheVerticalLevelListNumbersItsButtonsAndStaysWithinItsLimits) {
    Ref<LevelSelection> list;
    loadScene([&](SceneObject& root) {
        list = root.addChild("List").add<LevelSelection>();
        list->obj = Template("Block", [](SceneObject& block) {
            for (int i = 0; i < 3; ++i) block.addChild("Button");
        });
        list->buttonsPerBlock = 3;
        list->totallevels = 7;
        list->blockSpacing = list->finalval = 4;
    });
    step();
    // Seven levels at three to a block need three blocks. Button 7 is the first of the third
    // block, two spacings of 4 up, which gives 8.
    ASSERT_EQ(list->clone.size(), 3u);
    EXPECT_EQ(Scenes::find("7")->position().y, 8);

    // The first value is where the list is put and the second where one frame leaves it: above 0
    // it returns to 0, below -12 to -12.
    for (const auto& [putAt, endsAt] : {std::pair{5.f, 0.f}, std::pair{-50.f, -12.f}}) {
        list->object().localPosition.y = putAt;
        step();
        EXPECT_EQ(list->object().position().y, endsAt);
    }
}

}  // namespace
