#pragma once

#include <gmock/gmock.h>

#include "board/DruskLevelParserXML.h"
#include "board/GameManager.h"
#include "goals/LFAnim.h"
#include "goals/LcAnim.h"
#include "goals/PopUpNavigator.h"
#include "goals/WinningConditions.h"
#include "platform/render/Label.h"
#include "platform/storage/Prefs.h"
#include "support/BoardFixture.h"

/// A level in the real game scene, and the ways it can end.
class GoalsFixture : public BoardFixture {
public:
    /// `match` makes a line of three in the bottom row.
    static constexpr const char* oneMatch = R"(
        ? ? ? ? ?
        ? ? ? ? ?
        ? ? ? ? ?
        ? ? 0 ? ?
        0 0 ? ? ?)";

    static void match() { swipe({2, 1}, {2, 0}); }
    static WinningConditions& tracker() { return *WinningConditions::obj; }
    static PopUpNavigator& pages() { return *PopUpNavigator::obj; }

    static bool isShown(std::string_view name) { return Scenes::find(name) != nullptr; }
    [[nodiscard]] static bool appears(std::string_view name, float limit = 30) {
        return waitUntil([name] { return isShown(name); }, limit);
    }
    static int coins() { return Prefs::getInt("GAMEKEY4COINS"); }
    static int lives() { return Prefs::getInt("GameLifes", 5); }
};
