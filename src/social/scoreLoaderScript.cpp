/*
 * Passes score records to the strip and keeps the list of friends who play. The strip's side is
 * polled: update waits for both flags, then createSlider copies the level, the item count and the
 * records into the strip and has it build itself. The friends' side is a backend query whose
 * callback, addingAppPlayers, fills a static list that CurrentPlayingFriends returns from then on.
 */
#include "social/scoreLoaderScript.h"

#include "goals/PopUpNavigator.h"
#include "metagame/TargetBoard.h"
#include "platform/Log.h"
#include "platform/backend/Backend.h"
#include "platform/scene/Scenes.h"
#include "services/StoreManager.h"
#include "social/SliderControlHorizontal.h"

namespace {

constexpr const char* identityField = "FBUserID";

void showLoadingText(bool shown) {
    Ref<SceneObject> text;
    // Each scene has its own loading text, reached through a different object; in other scenes, or
    // before that object exists, nothing is switched.
    if (Scenes::currentName() == "LevelSelection" && TargetBoard::obj) text = TargetBoard::obj->loadingFrndsTxt;
    if (Scenes::currentName() == "InGame" && PopUpNavigator::obj) text = PopUpNavigator::obj->loadingFrndsTxt;
    if (text) text->setActive(shown);
}

}  // namespace

void scoreLoaderScript::update() {
    if (!callSlider || !visibleList) return;
    // Only this flag is lowered. While visibleList stays up, raising callSlider again is enough to
    // have the strip rebuilt.
    callSlider = false;
    createSlider();
    if (LoadProgress) LoadProgress->setActive(false);
}

void scoreLoaderScript::getAllScoresFromBackend(int level) {
    if (SliderControlHorizontal::mee) SliderControlHorizontal::mee->destroyObjects();
    SliderControlHorizontal::IsForcedHide = false;
    LevelNo = level;
}

void scoreLoaderScript::createSlider() {
    hideFrndsLoadingTxt();
    const SceneObject* slider = Scenes::find("LevelSlider");
    auto* strip = slider ? slider->get<SliderControlHorizontal>() : nullptr;
    // The loading text is already hidden by now, even when the scene has no strip to fill.
    if (!strip) return;
    strip->totalButtons = noOfItems;
    strip->levelNumber = LevelNo;
    strip->usersList = results;
    strip->createStoredLevels();
}

void scoreLoaderScript::showLoadFrnds() {
    showLoadingText(true);
}

void scoreLoaderScript::hideFrndsLoadingTxt() {
    showLoadingText(false);
}

std::vector<AppFriends> scoreLoaderScript::CurrentPlayingFriends() {
    // An empty optional means that no answer has come yet. Until then each call sends another
    // query, provided there are ids to ask about.
    if (currentPlayingFriends) return *currentPlayingFriends;
    GetPlayersIDWithLevel();
    Log::info("No Friends are playing this game");
    return {};
}

void scoreLoaderScript::GetPlayersIDWithLevel() {
    if (AppFriendsIDAry.empty()) return;
    Backend& backend = Backend::client();
    backend.find(backend,
                 {.having = StoreManager::levelsUnlockedStr, .where = identityField, .isOneOf = AppFriendsIDAry},
                 addingAppPlayers);
}

void scoreLoaderScript::addingAppPlayers(const std::vector<Record>& users) {
    // Replaces the list of an earlier answer, so entries don't pile up over several look-ups.
    std::vector<AppFriends>& friends = currentPlayingFriends.emplace();
    for (const Record& user : users) {
        const std::optional<int> level = user.integer(StoreManager::levelsUnlockedStr);
        // Users without a level, or on the player's own level, are left out. With the player on 7,
        // answers of 4, 7 and 9 give 4 and 9, and then the player's own 7 at the end.
        if (level && *level != PlayerCurrentLevel) friends.push_back({*level, user.text(identityField).value_or("")});
    }
    friends.push_back({PlayerCurrentLevel, {}});
}

void scoreLoaderScript::SetAppFriendsArray() {
    AppFriendsIDAry.clear();
    GetPlayersIDWithLevel();
}
