/*
 * Counts lives against the wall clock. The count and the start of the current waiting period are
 * both stored, so SetDefaults can work out what was earned while the game was closed. After that a
 * repeating tick hands out lives until they are full, and StartTimer begins a new period when a
 * full set is broken.
 */
#include "metagame/CountTimer.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/storage/Prefs.h"
#include "services/FindOrCreate.h"
#include "services/StoreManager.h"
#include "social/InitializeBackendUser.h"

namespace {

constexpr const char* periodStartKey = "CounterTime";
constexpr const char* tickTag = "tick";
constexpr float tickInterval = 0.5f;
constexpr int giftedLives = 2;

int clampedLives(int lives) {
    return std::clamp(lives, 0, CountTimer::MAX_NO_OF_LIVES);
}

bool livesAreFull() {
    return StoreManager::NoOfLives == CountTimer::MAX_NO_OF_LIVES;
}

void changeLives(int change) {
    StoreManager::NoOfLives = clampedLives(StoreManager::NoOfLives + change);
    Prefs::setInt(StoreManager::KEY_LIVES, StoreManager::NoOfLives);
}

void loadLives() {
    // The first run has nothing stored and begins with a full set.
    if (!Prefs::has(StoreManager::KEY_LIVES)) Prefs::setInt(StoreManager::KEY_LIVES, CountTimer::MAX_NO_OF_LIVES);
    StoreManager::NoOfLives = clampedLives(Prefs::getInt(StoreManager::KEY_LIVES));
}

}  // namespace

CountTimer& CountTimer::Instance() {
    return findOrCreate(_instance, "CountTimer");
}

bool CountTimer::livesAreEndless() {
    return Prefs::has("GivenLives");
}

void CountTimer::wake() {
    object().keepAcrossScenes();
    loadLives();
}

void CountTimer::SetDefaults() {
    loadLives();
    const DateTime now = Clock::now();
    // A start that is unreadable, or ahead of a clock that was set back, counts from now.
    CounterTime = std::min(DateTime::parse(Prefs::getString(periodStartKey)).value_or(now), now);
    if (!livesAreFull()) {
        const double elapsed = now.secondsSince(CounterTime);
        // With 1 life and 2000 seconds gone, 2000 / 900 gives 2 more lives. The limit is applied
        // before the cast, so a very long absence cannot overflow the int.
        changeLives(static_cast<int>(std::min<double>(elapsed / TimeToGetLife, MAX_NO_OF_LIVES)));
        // The remainder still counts: of those 2000 seconds 200 are left over, so the period
        // starts 200 seconds ago.
        beginPeriodAt(now.plusSeconds(-std::trunc(std::fmod(elapsed, TimeToGetLife))));
    }
    // Started even with full lives; the first tick then cancels the rest.
    startTicking();
}

void CountTimer::GetTimeDifference() {
    // Stops later ticks only. This one runs on, so the listeners get a last update.
    if (livesAreFull()) cancelCalls(tickTag);

    const DateTime now = Clock::now();
    const double elapsed = now.secondsSince(CounterTime);
    if (elapsed >= TimeToGetLife) changeLives(1);
    // A negative value means that the clock was set back, and the wait starts over.
    if (elapsed >= TimeToGetLife || elapsed < 0) beginPeriodAt(now);
    TimeDifference = TimeToGetLife - now.secondsSince(CounterTime);
    UpdateTimerTexts.raise(static_cast<int>(TimeDifference));
}

void CountTimer::DecreaseLive() {
    Log::info(">>>>DecreaseLive>>>>");
    if (!livesAreEndless()) StartTimer();
}

void CountTimer::StartTimer() {
    // Tested before the life is taken. With fewer than five lives a period is already running, and
    // restarting it would lose the time waited.
    if (livesAreFull()) {
        beginPeriodAt(Clock::now());
        startTicking();
    }
    changeLives(-1);
}

void CountTimer::AddLives(int n) {
    changeLives(n);
    UpdateLivesText.raise(StoreManager::NoOfLives);
}

void CountTimer::AddLives() {
    InitializeBackendUser::storeAnlyticsData("claims");
    AddLives(giftedLives);
}

void CountTimer::beginPeriodAt(DateTime moment) {
    CounterTime = moment;
    Prefs::setString(periodStartKey, moment.text());
}

void CountTimer::startTicking() {
    // Cancelled first, so that two ticks never run side by side.
    cancelCalls(tickTag);
    callRepeating(0, tickInterval, &CountTimer::GetTimeDifference, tickTag);
}
