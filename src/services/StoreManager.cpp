/*
 * Reads and writes the wallet, the boosters and the power counts in Prefs; the static coins field
 * is only a copy, refreshed by the calls that load the total. Waking repairs the saved counts
 * before it grants the starting coins. Earning and spending both go through SaveCoins, which
 * stores the new total and then sends the event for it.
 */
#include "services/StoreManager.h"

#include <algorithm>

#include "metagame/LController.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/storage/Prefs.h"
#include "services/ListenerClass.h"
#include "services/SaveRepair.h"
#include "social/InitializeBackendUser.h"

namespace {

constexpr int startingCoins = 50;
constexpr int mostBoosters = 3;
// In the order of PowerSlot: two Lollipop, one MagicBall, no rockets, two each of ChocoPlus,
// FreeSwitch and ChocoGrid, no ColorChanger.
constexpr std::array<int, PowerSlot::Count> startingPowers{2, 1, 0, 0, 2, 2, 2, 0};

int countIfChosen(const char* key, int chosen) {
    // A flag other than 1 means not chosen, and a negative stored count is answered as 0.
    return chosen == 1 ? std::max(Prefs::getInt(key), 0) : 0;
}

void setBoosters(const char* key, int count, Log::Level refusal) {
    // A refused count leaves the stored one as it was: 3 is stored, 4 is only logged.
    if (count <= mostBoosters)
        Prefs::setInt(key, count);
    else
        Log::write(refusal, "MAX 3 BOOSTERS POSSIBLE TO SET");
}

void deductBooster(const char* key) {
    const int count = Prefs::getInt(key);
    // A count of zero or less is written back unchanged, so deducting never creates a debt.
    Prefs::setInt(key, count > 0 ? count - 1 : count);
}

}  // namespace

void StoreManager::wake() {
    APP_PERSISTENT_PATH = Device::dataFolder() + "/chocodata.xml";
    repairSavedCounts();
    initKEYS();
}

void StoreManager::initKEYS() {
    // The marker decides, not the coin count, so a player who has spent everything is not given
    // the starting coins again.
    if (!Prefs::getString(prev_saved_key).empty()) return;
    Prefs::setInt(KEY_COINS, startingCoins);
    Prefs::setString(prev_saved_key, "datasaved");
}

void StoreManager::SetPrefs() {
    for (const char* key : {levelsUnlockedStr, levelsUnlockedDaillyChallenge})
        if (!Prefs::has(key)) Prefs::setInt(key, 1);
    if (!Prefs::has(BEST_SCORES))
        Prefs::setIntArray(BEST_SCORES, std::vector<int>(std::max(LController::totallevels, 0)));
}

int StoreManager::SHOWCOINS() {
    initKEYS();
    coins = Prefs::getInt(KEY_COINS);
    return coins;
}

void StoreManager::SaveCoins(int _coins) {
    // Leaves the coins field alone; AddCoins and CHECK_COINS_AND_DEDUCT set it before they call
    // this.
    Prefs::setInt(KEY_COINS, _coins);
    ListenerClass::sendEventTypeOf(VoskEvents::COINS_UPDATED);
}

void StoreManager::AddCoins(int tcoins) {
    coins = Prefs::getInt(KEY_COINS) + tcoins;
    SaveCoins(coins);
    InitializeBackendUser::storeAnlyticsData("paidon");
}

bool StoreManager::CHECK_COINS_AND_DEDUCT(int deductCoins) {
    // Falls back on the last loaded total when none is stored. A price equal to the total is
    // accepted: 50 coins pay for 50 and leave 0.
    coins = Prefs::getInt(KEY_COINS, coins);
    if (coins < deductCoins) return false;
    coins -= deductCoins;
    SaveCoins(coins);
    return true;
}

int StoreManager::GET_BOOSTER1_SAVED() {
    return Prefs::getInt(BOOSTER_KEY1);
}
int StoreManager::GET_BOOSTER2_SAVED() {
    return Prefs::getInt(BOOSTER_KEY2);
}
int StoreManager::GET_BOOSTER3_SAVED() {
    return Prefs::getInt(BOOSTER_KEY3);
}

int StoreManager::GET_BOOSTER1_SELECTED() {
    return countIfChosen(BOOSTER_KEY1, isBooster1_selected);
}
int StoreManager::GET_BOOSTER2_SELECTED() {
    return countIfChosen(BOOSTER_KEY2, isBooster2_selected);
}
int StoreManager::GET_BOOSTER3_SELECTED() {
    return countIfChosen(BOOSTER_KEY3, isBooster3_selected);
}

void StoreManager::SET_BOOSTER1(int num) {
    setBoosters(BOOSTER_KEY1, num, Log::Level::Info);
}
void StoreManager::SET_BOOSTER2(int num) {
    setBoosters(BOOSTER_KEY2, num, Log::Level::Error);
}
void StoreManager::SET_BOOSTER3(int num) {
    setBoosters(BOOSTER_KEY3, num, Log::Level::Error);
}

void StoreManager::DEDUCT_A_BOOSTER1() {
    deductBooster(BOOSTER_KEY1);
}
void StoreManager::DEDUCT_A_BOOSTER2() {
    deductBooster(BOOSTER_KEY2);
}
void StoreManager::DEDUCT_A_BOOSTER3() {
    deductBooster(BOOSTER_KEY3);
}

std::vector<int> StoreManager::getBoosterArray() {
    // The first call stores the starting counts, so the read below finds them.
    if (!Prefs::has(inboosterkey)) saveBoosterArray({startingPowers.begin(), startingPowers.end()});
    std::vector<int> counts = Prefs::getIntArray(inboosterkey);
    // A shorter stored list is filled up with zeros, so that every PowerSlot is a valid index; a
    // longer one keeps its length.
    if (counts.size() < PowerSlot::Count) counts.resize(PowerSlot::Count);
    // A purchase on top of a debt would buy nothing.
    for (int& count : counts) count = std::max(count, 0);
    return counts;
}

void StoreManager::saveBoosterArray(const std::vector<int>& arr) {
    Prefs::setIntArray(inboosterkey, arr);
}

std::optional<int> StoreManager::powerSlotOf(std::string_view key) {
    // powerKeys is in the order of PowerSlot, so the index of the match is the slot.
    for (int slot = 0; slot < PowerSlot::Count; ++slot)
        if (key == powerKeys[slot]) return slot;
    return std::nullopt;
}
