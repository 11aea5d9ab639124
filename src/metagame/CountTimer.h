#pragma once

#include "platform/Clock.h"
#include "platform/scene/Component.h"
#include "services/Multicast.h"

/// Keeps the player's lives and gives one back every quarter of an hour of the wall clock, also while the game is
/// closed. It makes itself when first asked for and then lives for the whole run.
class CountTimer final : public Component {
public:
    static constexpr int MAX_NO_OF_LIVES = 5;
    /// In seconds.
    static constexpr int TimeToGetLife = 900;

    /// The whole seconds until the next life, on every tick.
    static inline Multicast<int> UpdateTimerTexts;
    /// The new count, when lives were added.
    static inline Multicast<int> UpdateLivesText;

    static CountTimer& Instance();
    /// Whether the player has been given lives without end.
    static bool livesAreEndless();

    /// Loads the lives, adds those earned since they were last counted, and starts the tick.
    void SetDefaults();
    void DecreaseLive();
    void StartTimer();
    void AddLives(int n);
    /// A claimed gift of two lives.
    void AddLives();
    /// The tick.
    void GetTimeDifference();

private:
    static inline Ref<CountTimer> _instance;

    void wake() override;
    void beginPeriodAt(DateTime moment);
    void startTicking();

    DateTime CounterTime;
    double TimeDifference = 0;
};
