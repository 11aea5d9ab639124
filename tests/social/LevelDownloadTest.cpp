/*
 * Downloads level files from a CannedServer and checks that a good one is cached and loaded, while
 * a refused one logs its reason and leaves the cached copy as it was.
 */
#include <fmt/core.h>

#include "Servers.h"
#include "board/DruskLevelParserXML.h"
#include "metagame/LController.h"
#include "platform/Device.h"
#include "platform/storage/Files.h"
#include "services/StoreManager.h"
#include "support/PlatformTest.h"

namespace {

// Holds one level of 3 by 3 cells whatever the count says, so levelFile(2) promises a level that
// is not in it.
std::string levelFile(int count) {
    return fmt::format(R"(<choco><totallevels count="{}" dccount="0"/>
        <lv1 activeObj="4" bid="b" score="100" moves="9" timebase="" treasures="" collecttarget=""/>
        <b><r panels="000" pStrength="000" piecpowerary="000"/><r panels="000" pStrength="000" piecpowerary="000"/>
           <r panels="000" pStrength="000" piecpowerary="000"/></b></choco>)",
                       count);
}

class LevelDownloadTest : public PlatformTest {
protected:
    LevelDownloadTest() { startGame(); }

    // The log is kept for the whole test, so each call needs a reason of its own. A repeated one
    // would be found at once, before the new download had ended.
    void expectRefusal(const std::string& address, const std::string& reason) {
        ASSERT_TRUE(Files::replace(StoreManager::APP_PERSISTENT_PATH, "the old copy"));
        DruskLevelParserXML::DownloadXML(address);
        ASSERT_TRUE(eventually([&] { return wasLogged("not downloaded: " + reason); }));
        EXPECT_EQ(Files::read(StoreManager::APP_PERSISTENT_PATH), "the old copy");
        EXPECT_FALSE(wasLogged("Download Completed"));
    }
};

TEST_F(LevelDownloadTest, AGoodFileIsCachedAndLoaded) {
    const CannedServer server(levelFile(1));
    DruskLevelParserXML::DownloadXML(server.address);
    ASSERT_TRUE(eventually([&] { return wasLogged("Download Completed in callback"); }));
    step();
    EXPECT_EQ(Files::read(StoreManager::APP_PERSISTENT_PATH), levelFile(1));
    EXPECT_EQ(LController::totallevels, 1);
}

TEST_F(LevelDownloadTest, AFailedDownloadLeavesTheCachedCopyAlone) {
    const std::string localFile = Device::dataFolder() + "/local.xml";
    ASSERT_TRUE(Files::replace(localFile, levelFile(1)));

    expectRefusal("", "no address is set");
    // The content is good here and in the next two cases, so only the protocol, the status or the
    // broken transfer can be the cause.
    expectRefusal("file://" + localFile, "Unsupported protocol");
    expectRefusal(CannedServer(levelFile(1), 404).address, "HTTP status 404");
    expectRefusal(CannedServer(levelFile(1), 200, CannedServer::Manner::BreaksOff).address, "Transferred a partial");
    expectRefusal(CannedServer(levelFile(2)).address, "the content cannot be read");  // level 2 is missing
}

}  // namespace
