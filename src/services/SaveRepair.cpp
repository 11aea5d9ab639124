/*
 * Clamps a table of stored counts into their ranges, then makes sure that the unlocked level does
 * not lag behind the stars. The clamp comes first, so the star check starts from a level of at
 * least 1.
 */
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

}  // namespace

void repairSavedCounts() {
    for (const auto& [key, lowest, highest] : ranges)
        if (Prefs::has(key)) Prefs::setInt(key, std::clamp(Prefs::getInt(key), lowest, highest));
    if (Prefs::has(StoreManager::levelsUnlockedStr)) unlockPastStarredLevels();
}

bool unlockPastStarredLevels() {
    // The first character belongs to level 1. With "3200" the last star is at index 1, so lastWon
    // is 2 and level 3 is open. Without a match, npos + 1 wraps round to 0.
    const std::size_t lastWon = Prefs::getString(StoreManager::levelstarsStr).find_last_of("123") + 1;  // 0: none
    const int open = static_cast<int>(lastWon) + 1;
    // An absent level counts as 1, so a save without stars writes nothing.
    if (Prefs::getInt(StoreManager::levelsUnlockedStr, 1) >= open) return false;
    Prefs::setInt(StoreManager::levelsUnlockedStr, open);
    return true;
}
