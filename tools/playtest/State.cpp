/*
 * Collects a picture of the running game as one JSON object, from the preferences, the screen and,
 * while there is one, the level. Scripts address its parts by path in `expect`, so the key names
 * and the nesting are an interface: renaming one breaks the scripts that ask for it.
 */
#include "playtest/State.h"

#include <set>

#include "board/DruskLevelParserXML.h"
#include "board/GameManager.h"
#include "board/KelmUtils.h"
#include "goals/WinningConditions.h"
#include "platform/GameTime.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "playtest/LevelPlay.h"
#include "playtest/Player.h"

namespace {

nlohmann::json describeCells() {
    const GameManager& gm = LevelPlay::gm();
    const Grid<Tile> tiles = LevelPlay::look();
    nlohmann::json columns;
    for (const Board& cell : gm.board) {
        const Tile& tile = tiles[cell.arrayRef];
        // Indexing past the end makes the list grow and fills the gap with nulls, so columns may
        // come in any order. Within a column, cells stand in the order in which the board lists
        // them.
        columns[cell.arrayRef.x].push_back({{"kind", tile.kind},
                                            {"colour", cell.isFilled() ? cell.piece->slotNum : Tile::none},
                                            {"panel", tile.panel},
                                            {"durability", tile.durability}});
    }
    return columns;
}

nlohmann::json describeLevel() {
    // Must come first, since everything below relies on the game manager.
    if (!KelmUtils::gm) return nullptr;
    const LevelVO& level = DruskLevelParserXML::currentLevelVo;
    const nlohmann::json counts{{"rock", level.rockCount},
                                {"lock", level.lockCount},
                                {"frost", level.FrozenCount},
                                {"bear", level.BearCount},
                                {"glass", level.ShaddedpanelCount}};
    return {{"number", DruskLevelParserXML::currentLevel},
            {"score", KelmUtils::gm->score},
            {"moves", KelmUtils::gm->moves},
            {"allowedMoves", KelmUtils::wc->allowedMoves},
            {"settled", LevelPlay::isSettled()},
            {"paused", GameManager::gamePaused},
            {"counts", counts},
            {"cells", describeCells()}};
}

}  // namespace

nlohmann::json describeState() {
    // Made an object explicitly, so that a game without preferences yields {} and not null.
    auto prefs = nlohmann::json::object();
    for (const auto& entry : Prefs::all())
        std::visit([&](const auto& value) { prefs[entry.first] = value; }, entry.second);

    // The set sorts the names and drops repeats: two buttons of the same name appear once, and the
    // order does not depend on their places on the screen.
    std::set<std::string> buttons;
    for (const Player::Reachable& reachable : Player::reachable()) buttons.insert(reachable.object->name);

    return {{"scene", Scenes::currentName()},  {"time", GameTime::now()}, {"prefs", prefs},
            {"texts", Player::visibleTexts()}, {"buttons", buttons},      {"level", describeLevel()}};
}
