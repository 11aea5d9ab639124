#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/Device.h"
#include "platform/scene/MainLoop.h"
#include "platform/storage/Prefs.h"
#include "playtest/Player.h"
#include "support/PlatformTest.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

using SaveNotice = PlatformTest;

TEST_F(SaveNotice, TellsOnceWhyNothingIsKeptAndLetsThePlayerPlayOn) {
    Prefs::open("/dev/null/prefs.db");  // neither the folder nor the save can be made
    startGame();
    EXPECT_THAT(Player::visibleTexts(), Contains("Not saving"));
    EXPECT_THAT(Player::visibleTexts(), Contains(HasSubstr("What you do now cannot be kept")));
    // The card gives the cause in the words of the log.
    const std::string cause = Prefs::describe(Prefs::problem().cause);
    EXPECT_THAT(Player::visibleTexts(), Contains(HasSubstr(cause)));
    EXPECT_TRUE(wasLogged(cause));

    tap("SaveNotice_OK");
    tap("Menu_Play");
    Player::until("Level1");
    wait(5);  // while saving fails again and again
    EXPECT_THAT(Player::visibleTexts(), Not(Contains("Not saving")));
}

TEST_F(SaveNotice, IsAllThatASecondCopyShowsAndItsButtonClosesThatCopy) {
    // The folder held as the first copy holds it.
    const int first = open(Device::dataFolder().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(flock(first, LOCK_EX), 0);
    Prefs::open(Device::dataFolder() + Prefs::fileName);
    Sandbox::launchGame();
    wait(3);
    EXPECT_THAT(Player::visibleTexts(), Contains("Already open"));
    EXPECT_THAT(Player::visibleTexts(), Contains(HasSubstr("already open in another window")));
    EXPECT_EQ(Scenes::currentName(), "Start");

    tap("SaveNotice_OK");
    EXPECT_TRUE(waitUntil(MainLoop::wantsToQuit, 1));
    Prefs::close();
    close(first);
}

}  // namespace
