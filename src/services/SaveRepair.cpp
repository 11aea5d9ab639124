#include "services/SaveRepair.h"

#include <algorithm>

#include "metagame/CountTimer.h"
#include "metagame/Spinit.h"
#include "platform/storage/Prefs.h"
#include "services/StoreManager.h"

namespace {

// Two of these can still be added up.
constexpr int plenty = 999'999'999;

struct Range {
    const char* key;
    int lowest, highest;
};

constexpr Range ranges[] = {
    {StoreManager::KEY_COINS, 0, plenty},
    {Spinit::winningsOwedKey, 0, plenty},
    {Spinit::spinCountKey, 0, plenty},
    {StoreManager::KEY_LIVES, 0, CountTimer::MAX_NO_OF_LIVES},
    {StoreManager::levelsUnlockedStr, 1, plenty},
    {StoreManager::levelsUnlockedDaillyChallenge, 1, plenty},
    {StoreManager::CherryUsed, 0, plenty},
    {StoreManager::ClimbingUsed, 0, plenty},
    {"number", 0, plenty},
};

// The stars tell how far the player had come.
void recoverUnlockedLevel() {
    if (Prefs::getInt(StoreManager::levelsUnlockedStr) >= 1 || !Prefs::has(StoreManager::levelsUnlockedStr)) return;
    const std::size_t levelsWon = Prefs::getString(StoreManager::levelstarsStr).find_last_of("123") + 1;
    Prefs::setInt(StoreManager::levelsUnlockedStr, static_cast<int>(levelsWon) + 1);
}

}  // namespace

void repairSavedCounts() {
    recoverUnlockedLevel();
    for (const auto& [key, lowest, highest] : ranges)
        if (Prefs::has(key)) Prefs::setInt(key, std::clamp(Prefs::getInt(key), lowest, highest));
}
