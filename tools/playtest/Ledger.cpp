/*
 * Takes snapshots of coins, goods and the wheel's debt, and explains the difference between two of
 * them. now() reads the stored preferences and the running level, and dealsSince() compares the
 * result with an earlier snapshot. The comparison starts from the coins spent and takes off the
 * price of whatever came in; a rest other than zero fails unless it passes for a reward.
 */
#include "playtest/Ledger.h"

#include <fmt/format.h>

#include "goals/WinningConditions.h"
#include "metagame/BoosterPanel.h"
#include "metagame/CountTimer.h"
#include "metagame/PowerCatalogue.h"
#include "metagame/PreLevelBooster.h"
#include "metagame/Spinit.h"
#include "platform/storage/Prefs.h"
#include "playtest/Sandbox.h"

Ledger Ledger::now() {
    Ledger ledger;
    ledger.coins = Prefs::getInt(StoreManager::KEY_COINS);
    ledger.lives_ = Prefs::getInt(StoreManager::KEY_LIVES);
    for (const PreLevelBooster& booster : PreLevelBooster::all()) ledger.boosters_[booster.slot] = booster.stock();
    ledger.powers_ = Prefs::getIntArray(StoreManager::inboosterkey);
    if (Prefs::has(Spinit::winningsOwedKey)) ledger.wheelOwes_ = Prefs::getInt(Spinit::winningsOwedKey);
    if (WinningConditions::obj) {
        ledger.isPlaying_ = !WinningConditions::obj->isGameOver;
        ledger.hasOffer_ = !ledger.isPlaying_ && WinningConditions::isoutofMovesAndTime;
    }
    return ledger;
}

std::vector<std::string> Ledger::dealsSince(const Ledger& before) const {
    std::vector<std::string> deals;
    // Positive when coins were spent: 500 before and 400 now leave 100 to be explained.
    int unexplained = before.coins - coins;
    const auto note = [&](const char* name, int change, int price) {
        if (change != 0) deals.push_back(fmt::format("{} {}", change > 0 ? "bought" : "used", name));
        // The price is taken off once however large the change is, and using something up costs
        // nothing.
        if (change > 0) unexplained -= price;
    };

    for (const PreLevelBooster& booster : PreLevelBooster::all())
        note(booster.name, boosters_[booster.slot] - before.boosters_[booster.slot], BoosterPanel::packPrice);
    if (!before.powers_.empty())
        for (const PowerOffer& offer : powerOffers)
            note(offer.name, powers_.at(offer.slot) - before.powers_.at(offer.slot), offer.price);
    static_assert(StoreManager::moves_amt == StoreManager::time_amt);
    // This and the two notes after it judge by what the boosters and powers have left unexplained,
    // so they must come later.
    note("moves or time", before.hasOffer_ && isPlaying_ && unexplained > 0, StoreManager::moves_amt);
    // Lives also come for nothing, so only the price tells a refill.
    const bool livesFilled = lives_ > before.lives_ && lives_ == CountTimer::MAX_NO_OF_LIVES;
    note("lives", livesFilled && unexplained == StoreManager::life_amt, StoreManager::life_amt);
    note("a spin", wheelOwes_ && !before.wheelOwes_, std::clamp(unexplained, 0, Spinit::maxbetamt));

    const bool wheelPaid = before.wheelOwes_ && !wheelOwes_;
    // A debt of 50 that raises the coins from 100 to 150 gives -50 + 50 = 0.
    if (wheelPaid) unexplained += *before.wheelOwes_;
    // Coins may rise without a reason only when no deal was noted and the wheel did not pay.
    const bool isReward = unexplained < 0 && deals.empty() && !wheelPaid;
    if (unexplained != 0 && !isReward)
        throw PlaytestFailure(fmt::format("in one frame the coins went from {} to {}, and the player {}", before.coins,
                                          coins, deals.empty() ? "got nothing" : deals.front()));
    return deals;
}
