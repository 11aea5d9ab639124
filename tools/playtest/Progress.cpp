/*
 * Reads from the preferences what the player has earned and compares two such readings. `stored`
 * first rejects negative counts and then gathers the lists under their keys; `storedAfter` takes a
 * new reading through it and holds that against the earlier one, entry by entry.
 */
#include "playtest/Progress.h"

#include <fmt/core.h>

#include "platform/storage/Prefs.h"
#include "playtest/Sandbox.h"
#include "services/StoreManager.h"

namespace {

void requireNoDebt(const std::string& key, int count) {
    if (count < 0) throw PlaytestFailure(fmt::format("{} holds {}", key, count));
}

}  // namespace

Progress Progress::stored() {
    for (const auto& entry : Prefs::all()) requireNoDebt(entry.first, Prefs::getInt(entry.first));
    for (const int count : Prefs::getIntArray(StoreManager::inboosterkey))
        requireNoDebt(StoreManager::inboosterkey, count);

    Progress now;
    for (const char* key : {StoreManager::levelsUnlockedStr, StoreManager::levelsUnlockedDaillyChallenge})
        now.earned_[key] = {Prefs::getInt(key)};
    for (const char* key : {StoreManager::BEST_SCORES, StoreManager::DAILY_BEST_SCORE})
        now.earned_[key] = Prefs::getIntArray(key);
    std::vector<int>& stars = now.earned_[StoreManager::levelstarsStr];
    // The string holds one digit per entry: "302" becomes 3, 0, 2.
    for (const char digit : Prefs::getString(StoreManager::levelstarsStr)) stars.push_back(digit - '0');
    return now;
}

Progress Progress::storedAfter(const Progress& earlier) {
    Progress now = stored();
    for (const auto& [key, before] : earlier.earned_) {
        const std::vector<int>& after = now.earned_[key];
        // A list that has become shorter counts as zeros: {3, 2} followed by {3} fails, because
        // entry 1 went from 2 to 0. Entries that are new in the later reading are not compared.
        for (std::size_t i = 0; i < before.size(); ++i)
            if (const int value = i < after.size() ? after[i] : 0; value < before[i])
                throw PlaytestFailure(fmt::format("entry {} of {} went down from {} to {}", i, key, before[i], value));
    }
    return now;
}
