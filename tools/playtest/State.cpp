#include "playtest/State.h"

#include <set>

#include "platform/GameTime.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "playtest/Player.h"

nlohmann::json describeState() {
    auto prefs = nlohmann::json::object();
    for (const auto& entry : Prefs::all()) std::visit([&](const auto& value) { prefs[entry.first] = value; }, entry.second);

    std::set<std::string> buttons;
    for (const Player::Reachable& reachable : Player::reachable()) buttons.insert(reachable.object->name);

    return {{"scene", Scenes::currentName()}, {"time", GameTime::now()}, {"prefs", prefs},
            {"texts", Player::visibleTexts()}, {"buttons", buttons},     {"level", nullptr}};
}
