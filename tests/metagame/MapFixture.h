#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

#include "board/DruskLevelParserXML.h"
#include "goals/WinningConditions.h"
#include "metagame/LController.h"
#include "metagame/TargetBoard.h"
#include "platform/Device.h"
#include "platform/storage/Prefs.h"
#include "playtest/Player.h"
#include "services/StoreManager.h"
#include "support/PlatformTest.h"

/// The real map, on a level file of the test's own: 25 levels and 20 challenges. Level n asks for n * 1000 points, but
/// level 2 has no score goal.
class MapFixture : public PlatformTest {
public:
    static constexpr int levelCount = 25, challengeCount = 20;

    static void openMap(int unlockedLevel) {
        Prefs::setInt(StoreManager::levelsUnlockedStr, unlockedLevel);
        writeLevelFile();
        startGame();
        wait(1);  // until the account has logged in and merged its progress
        reloadMap();
    }

    static void reloadMap() {
        Scenes::load("LevelSelection");
        step(2);
    }

    /// What the level-complete page leaves behind after the first win of that level.
    static void returnFromFirstWin(int level) {
        DruskLevelParserXML::currentLevel = level;
        Prefs::setInt(StoreManager::levelsUnlockedStr, level + 1);
        WinningConditions::Maxlevelplayed = LController::isnextClicked = true;
        reloadMap();
    }

    static void openBoard(int level) {
        tap(fmt::format("Level{}", level));
        Player::until("TR_Close");
    }

    static bool shows(std::string_view text) { return std::ranges::count(Player::visibleTexts(), text) > 0; }
    static float cameraX() { return LController::obj->levelCam->position().x; }

    static bool mapScrolls() {
        const float before = cameraX();
        drag({400, 630}, {340, 630});
        return cameraX() != before;
    }

    /// The fixture's level file, in which `broken` names a board that is not there.
    static std::string levelFile(int broken = 0) {
        std::string file = fmt::format(R"(<choco><totallevels count="{}" dccount="{}"/>)", levelCount, challengeCount);
        const auto addLevel = [&](int number) {
            file += fmt::format(
                R"(<lv{} activeObj="4" bid="{}" score="{}" moves="20" timebase="" treasures="" collecttarget="{}"/>)",
                number, number == broken ? "lost" : "plain", number == 2 ? 0 : number * 1000, number == 2 ? "9" : "");
        };
        for (int level = 1; level <= levelCount; ++level) addLevel(level);
        for (int challenge = 1; challenge <= challengeCount; ++challenge) addLevel(999 + challenge);
        file += "<plain>";
        for (int row = 0; row < 6; ++row) file += R"(<row panels="000000" pStrength="111111" piecpowerary="000000"/>)";
        return file + "</plain></choco>";
    }

private:
    static void writeLevelFile() { std::ofstream(Device::dataFolder() + "/chocodata.xml") << levelFile(); }
};
