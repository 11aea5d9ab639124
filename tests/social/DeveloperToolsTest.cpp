/*
 * Checks two developer aids: the key that saves a numbered screenshot and the probe that logs what
 * its query finds.
 */
#include "platform/Device.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "playtest/Player.h"
#include "social/backendSample.h"
#include "support/PlatformTest.h"

namespace {

using DeveloperToolsTest = PlatformTest;

TEST_F(DeveloperToolsTest, TheGKeyWritesANumberedPicture) {
    // The counter names the next picture and then goes up: 2 ends up in the file name, 3 in the
    // preferences.
    Prefs::setInt("number", 2);
    startGame();
    Player::pressKey("G");
    const auto picture = Files::read(Device::dataFolder() + "/Crumbleton_ScreenShot-540X960-2.png");
    EXPECT_TRUE(picture.value_or("").starts_with("\x89PNG"));
    EXPECT_EQ(Prefs::getInt("number"), 3);
}

TEST_F(DeveloperToolsTest, TheProbeLogsWhatItsQueryFinds) {
    // The insert below needs the tables, which the first event creates.
    Backend::client().trackEvent("makes the store", {});
    // Only one of the two records has a level1, hence one result with 42.
    Database(Device::dataFolder() + "/accounts.db")
        .execute(R"(INSERT INTO records (class, fields) VALUES ('BigObject', '{"level1":42}'), ('BigObject', '{}'))");
    loadScene([](SceneObject& root) { root.addChild("Probe").add<backendSample>().testAccount = {"probe", "secret"}; });
    step(2);
    EXPECT_TRUE(wasLogged("results:::1"));
    EXPECT_TRUE(wasLogged("myNumber:::42"));
}

}  // namespace
