#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <filesystem>

#include "platform/Device.h"
#include "support/PlatformTest.h"
#include "support/Programs.h"

namespace {

class Restart : public PlatformTest {
public:
    /// Plays the script in a process of its own, on the saves that the last one left. Returns the state it ends in.
    static nlohmann::json sitting(const std::string& script) {
        const ProgramResult result = runPlaytest("--data " + Device::dataFolder(), script + "\nstate");
        EXPECT_EQ(result.status, 0) << result.output;
        return nlohmann::json::parse(result.output);
    }
};

TEST_F(Restart, KeepsTheStarsTheBestScoreAndTheUnlockedLevel) {
    // The game is shut on the level-complete page, without going back to the map.
    const auto won = sitting("tap Menu_Play \n tap Level1 \n tap TR_Play \n bot \n until LC_Next")["prefs"];
    ASSERT_THAT(won.at("levelstarsdata_87").get<std::string>(), testing::MatchesRegex("[123]0+"));

    const auto later = sitting("tap Menu_Play \n tap Level2 \n until TR_Play \n expect /texts \"Level 2\"")["prefs"];
    for (const char* key : {"levelstarsdata_87", "HighScore", "levelsUnlock_87"})
        EXPECT_EQ(later.at(key), won.at(key)) << key;
}

TEST_F(Restart, TheAccountAloneBringsBackTheStarsAndTheLevelsTheyOpened) {
    // The map sends the stars to the account that lives beside the store.
    sitting("pref levelstarsdata_87 \"33\" \n pref levelsUnlock_87 3 \n tap Menu_Play \n wait 2");
    for (const char* file : {"/prefs.db", "/prefs.db-wal", "/prefs.db-shm"})
        std::filesystem::remove(Device::dataFolder() + file);

    const auto reinstalled =
        sitting("tap Menu_Play \n tap Level2 \n until TR_Play \n expect /texts \"Level 2\"")["prefs"];
    EXPECT_THAT(reinstalled.at("levelstarsdata_87").get<std::string>(), testing::StartsWith("330"));
    EXPECT_EQ(reinstalled.at("levelsUnlock_87"), 3);
}

}  // namespace
