/*
 * Plays the real game through taps and checks how friends' scores show on a level's board, after a
 * win and on the map. Score lists are put straight into the loader's shared state by supply, while
 * the map test saves a record at the backend and has the game look it up. The push test talks to a
 * local web server and so waits with eventually, which lets real time pass.
 */
#include "Servers.h"
#include "goals/LcAnim.h"
#include "goals/PopUpNavigator.h"
#include "platform/backend/Backend.h"
#include "platform/render/Label.h"
#include "social/FBFriendLevelSelection.h"
#include "social/LcFBShare.h"
#include "social/LevelTile.h"
#include "social/SliderControlHorizontal.h"
#include "social/scoreLoaderScript.h"
#include "support/PlatformTest.h"

namespace {

Record friendWith(const std::string& name, int score) {
    return {{{"myname", name}, {"level1", score}, {"pnid", name + "'s token"}}};
}

class FriendsTest : public PlatformTest {
protected:
    FriendsTest() { startGame(); }

    static void openTargetBoard() {
        tap("Menu_Play");
        tap("Level1");
        wait(2);
    }

    static void winLevel() {
        openTargetBoard();
        tap("TR_Play");
        wait(5);
        PopUpNavigator::obj->ShowLeveComplete();
        wait(8);
    }

    // Puts a list in place as if it had been loaded, then runs one frame so that the game acts on
    // the flags. The count is taken before the list is moved away, as a moved list has no size to
    // rely on.
    static void supply(std::vector<Record> users) {
        scoreLoaderScript& loader = *scoreLoaderScript::obj;
        loader.noOfItems = static_cast<int>(users.size());
        loader.results = std::move(users);
        loader.callSlider = loader.visibleList = true;
        step();
    }

    static std::vector<std::string> tiles() {
        std::vector<std::string> shown;
        for (const LevelTile* tile : Scenes::findComponents<LevelTile>()) {
            shown.push_back(tile->_name->text + ":" + tile->_score->text);
        }
        return shown;
    }
};

TEST_F(FriendsTest, TheStripIsEmptyAsShippedAndShowsSuppliedUsersUntilTheBoardCloses) {
    openTargetBoard();
    EXPECT_TRUE(tiles().empty());
    EXPECT_TRUE(Scenes::findComponents<FBFriendLevelSelection>().empty());

    // The long name is cut to six letters, not bytes: Zoë-Hé takes eight bytes in UTF-8. An empty
    // record still gets a tile, with a space for its name and a score of 0.
    supply(
        {friendWith("Ann", 500), friendWith("Zoë-Hélène", 900), Record{}, friendWith("Bob", 1), friendWith("Cy", 2)});
    EXPECT_EQ(tiles(), (std::vector<std::string>{"Ann:500", "Zoë-Hé:900", " :0", "Bob:1", "Cy:2"}));
    EXPECT_FLOAT_EQ(Scenes::find("Button2")->localPosition.x, 11);

    const SceneObject& page = *SliderControlHorizontal::mee->sliderpage;
    for (int pull = 0; pull < 3; ++pull) drag({500, 110}, {60, 110});
    EXPECT_FLOAT_EQ(page.position().x, -4);

    tap("TR_Close");
    wait(1);
    EXPECT_TRUE(tiles().empty());
}

TEST_F(FriendsTest, PassingAFriendsScoreOpensThePopupOnTheWayToTheMap) {
    winLevel();
    // Set before supply, whose single frame is all the time there is before the token is checked.
    // A score of 800 beats both 500 and 700, and Ann's 500 is expected although Cy's 700 is
    // closer.
    SliderControlHorizontal::CurrentPlayerLevelScore = 800;
    supply({friendWith("Bob", 900), friendWith("Ann", 500), friendWith("Cy", 700)});
    EXPECT_EQ(SliderControlHorizontal::beatedPushtoken, "Ann's token");

    tap("LC_Next");
    tap("Advert_Close");
    EXPECT_EQ(LcFBShare::Obj->beatedName->text, "Ann");
    EXPECT_EQ(LcFBShare::Obj->FrndScoreText->text, "500");
    tap("FBpopup_close");
    EXPECT_TRUE(waitUntil([] { return Scenes::currentName() == "LevelSelection"; }, 3));
    EXPECT_FALSE(LcAnim::IsFBscoreBeated);
}

TEST_F(FriendsTest, AFriendFoundAtTheBackendStandsOnTheirLevel) {
    // A record to find: the player's own will do.
    Backend& backend = Backend::client();
    backend.currentUser()->set("FBUserID", std::string("pal"));
    backend.currentUser()->set("levelsUnlock_87", 3);
    backend.save(backend);
    // Only pal has a record, so two ids give one marker, and the 3 saved above puts it on Level3.
    scoreLoaderScript::AppFriendsIDAry = {"pal", "stranger"};
    scoreLoaderScript::PlayerCurrentLevel = 1;
    scoreLoaderScript::GetPlayersIDWithLevel();

    tap("Menu_Play");
    ASSERT_TRUE(waitUntil([] { return Scenes::find("Level3") != nullptr; }));
    const auto markers = Scenes::findComponents<FBFriendLevelSelection>();
    ASSERT_EQ(markers.size(), 1U);
    EXPECT_LT(glm::distance(Vec2(markers[0]->object().position()), Vec2(Scenes::find("Level3")->position())), 0.3f);
}

TEST_F(FriendsTest, ThePushRequestKeepsEachValueInsideItsOwnKey) {
    winLevel();
    LcAnim::Obj->ShowFBpopup();
    CannedServer server("delivered");
    LcFBShare& popup = *LcFBShare::Obj;
    popup.pushAddress = server.address;
    popup.startRoutine(popup.sendPush("a+b", "Ann & Zoë=1", "800", "4"));

    ASSERT_TRUE(eventually([&] { return wasLogged("delivered"); }));
    // Unescaped, the + could be read as a space and the & would start a new key. The server notes
    // a request before it answers, so the target is there once the answer is logged.
    EXPECT_EQ(server.targets(), std::vector<std::string>{"/mobilegames/pushwoosh_flumberu5.php?histoken=a%2Bb"
                                                         "&hisname=Ann%20%26%20Zo%C3%AB%3D1&hisscore=800&hislevel=4"});
}

}  // namespace
