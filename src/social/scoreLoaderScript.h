#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/backend/Record.h"
#include "platform/scene/Component.h"

/// A friend who plays.
struct AppFriends {
    int CurrentLevel = 0;
    std::string FBUserID;  ///< Empty in the player's own entry.
};

/// Finds the friends who play, and hands their records to the score strip.
/// The game has no source of friends, so as it ships both lists stay empty.
class scoreLoaderScript final : public Component {
public:
    static inline Ref<scoreLoaderScript> obj;
    static inline std::vector<std::string> AppFriendsIDAry;
    static inline int PlayerCurrentLevel = 0;
    static inline std::optional<std::vector<AppFriends>> currentPlayingFriends;

    // Set by the scene.
    int noOfItems = 0;
    Ref<SceneObject> LoadProgress;

    /// Whoever supplies `results` raises both flags, and the strip is built in the next frame.
    std::vector<Record> results;
    bool callSlider = false, visibleList = false;
    int LevelNo = 0;

    /// Clears the strip and makes it ready for that level.
    void getAllScoresFromBackend(int level);
    void createSlider();
    void showLoadFrnds();
    void hideFrndsLoadingTxt();

    /// Empty, and a look-up is started, while no friends are known.
    static std::vector<AppFriends> CurrentPlayingFriends();
    static void GetPlayersIDWithLevel();
    static void addingAppPlayers(const std::vector<Record>& users);
    static void SetAppFriendsArray();

private:
    void wake() override { obj = this; }
    void update() override;
};
