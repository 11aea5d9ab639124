#include "social/InitializeBackendUser.h"

#include <algorithm>
#include <charconv>

#include "board/DruskLevelParserXML.h"
#include "metagame/LController.h"
#include "metagame/LoadThisLevel.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/backend/Backend.h"
#include "platform/backend/Secrets.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "services/SaveRepair.h"
#include "services/StoreManager.h"

namespace {

constexpr const char* userIdKey = "userID";
constexpr std::size_t userIdLength = 15;
constexpr std::string_view bestScorePrefix = "level";
constexpr std::size_t mostMapLevels = LoadThisLevel::challengeOffset;

bool isBestScoreKey(const std::string& key) {
    return key.find(bestScorePrefix) != std::string::npos && key != StoreManager::levelstarsStr &&
           key != StoreManager::levelsUnlockedStr;
}

void raiseLocalBestScore(const std::string& key, int score) {
    int level = 0;
    std::from_chars(key.data() + bestScorePrefix.size(), key.data() + key.size(), level);
    std::vector<int> scores = Prefs::getIntArray(StoreManager::BEST_SCORES, 0, LController::totallevels);
    if (level < 1 || level > std::ssize(scores)) return;
    scores[level - 1] = std::max(scores[level - 1], score);
    Prefs::setIntArray(StoreManager::BEST_SCORES, scores);
}

char starsAt(const std::string& stars, std::size_t index) {
    return index < stars.size() && stars[index] >= '0' && stars[index] <= '3' ? stars[index] : '0';
}

// One digit for each level of the map. Stars beyond those are kept as well: they were earned on a longer level file,
// or the file has not been counted yet.
std::string mergeStars(const std::string& local, const std::string& remote) {
    std::string merged;
    for (std::size_t i = 0; i < mostMapLevels; ++i) merged += std::max(starsAt(local, i), starsAt(remote, i));
    const std::size_t upToLastStar = merged.find_last_not_of('0') + 1;  // 0 when there is none
    merged.resize(std::max(upToLastStar, static_cast<std::size_t>(LController::totallevels)), '0');
    return merged;
}

}  // namespace

const Record* InitializeBackendUser::currentRecord() {
    const BackendUser* user = Backend::client().currentUser();
    return user ? &user->record() : nullptr;
}

std::string InitializeBackendUser::bestScoreKey(int level) {
    return std::string(bestScorePrefix) + std::to_string(level);
}

void InitializeBackendUser::start() {
    mee = this;
    signIn();
}

void InitializeBackendUser::signInOnceIdentityIsRead() {
    if (!signingIn) signIn();
}

void InitializeBackendUser::signIn() {
    const std::optional<std::string> identifier = Device::identifier();
    if (!identifier) return;  // the device has said why
    signingIn = true;

    if (Prefs::getString(userIdKey).empty()) {
        Prefs::setString(userIdKey, ("T" + *identifier).substr(0, userIdLength));
    }
    userId = Prefs::getString(userIdKey);
    Log::info("{}", userId);
    // Other players see the user name, which gives away only the first few digits of the identifier.
    const std::string password = Secrets::digest("account password", *identifier);

    int randomSum = 0;
    for (int draw = 0; draw < 3; ++draw) randomSum += Random::range(0, 100);

    // The sign-up fails on every start but the first, so its result says nothing.
    Backend::client().signUp(*this, {userId, password}, [this, password, randomSum](bool) {
        Backend::client().logIn(*this, {userId, password}, [this, randomSum](bool) { onLoggedIn(randomSum); });
    });
}

void InitializeBackendUser::onLoggedIn(int randomSum) {
    BackendUser* user = Backend::client().currentUser();
    if (!user) return;
    if (!user->record().contains("myname")) user->set("myname", userId);
    user->set("rndm", randomSum);
    user->set("Android", true);

    // The level reader and the map look for the account before it can be there, so it catches up with them now.
    saveUserDataToBackend(StoreManager::levelsUnlockedStr, Prefs::getInt(StoreManager::levelsUnlockedStr, 1));
    SetStarsFromBackend();
}

void InitializeBackendUser::saveUserDataToBackend(const std::string& key, const FieldValue& value) {
    BackendUser* user = Backend::client().currentUser();
    if (!user) return Log::warn("Nobody is logged in, so \"{}\" stays on this device", key);

    const std::optional<int> recorded = user->record().integer(key);
    const int* number = std::get_if<int>(&value);
    if (isBestScoreKey(key) && recorded && number && *number < *recorded) return raiseLocalBestScore(key, *recorded);

    if (key == StoreManager::levelsUnlockedStr) {
        // It travels with the best score that follows it.
        if (!recorded || *recorded < Prefs::getInt(key)) user->set(key, value);
        return;
    }
    user->set(key, value);
    Backend::client().save(*this, [this](bool) { Backend::client().fetch(*this); });
}

void InitializeBackendUser::SetStarsFromBackend() {
    const Record* record = currentRecord();
    if (!record) return;

    const std::string key = StoreManager::levelstarsStr;
    std::string stars = Prefs::getString(key);
    if (record->contains(key)) {
        stars = mergeStars(stars, record->text(key).value_or(""));
        Prefs::setString(key, stars);
        // After a reinstall the stars come back, and the levels they opened with them. The record's field follows with
        // the save of the stars.
        if (unlockPastStarredLevels())
            saveUserDataToBackend(StoreManager::levelsUnlockedStr, Prefs::getInt(StoreManager::levelsUnlockedStr));
        if (Scenes::currentName() == "LevelSelection" && LController::obj) {
            Log::info("------ setUnlocked call to unlock lvlsData");
            LController::obj->unlockLvlsWithFB = true;
        }
    }
    saveUserDataToBackend(key, stars);
}

void InitializeBackendUser::saveReferrer(const std::string& referrer) {
    saveUserDataToBackend("myreferrer", referrer);
}

void InitializeBackendUser::turnNotificationsOff() {
    Backend& backend = Backend::client();
    if (!backend.currentUser()) return;
    backend.currentUser()->set("pnid", std::string("off"));
    backend.save(backend);
}

void InitializeBackendUser::storeAnlyticsData(const std::string& etype) {
    Backend::client().trackEvent("morvak",
                                 {{"level", std::to_string(DruskLevelParserXML::currentLevel)}, {"etype", etype}});
}
