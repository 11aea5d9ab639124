#pragma once

/// The names of the app-wide events that `ListenerClass` relays.
class VoskEvents final {
public:
    static constexpr const char* COINS_UPDATED = "coinsupdatedfun";
    // These four carry a bool.
    static constexpr const char* MOVES_BUY_STATUS = "movesbuystatusfun";
    static constexpr const char* LIFE_BUY_STATUS = "lifebuystatusfun";
    static constexpr const char* TIME_BUY_STATUS = "timebuystatusfun";
    static constexpr const char* BOOSTER_BUY_STATUS = "boosterbuystatusfun";
    /// Carries the power's key.
    static constexpr const char* POWERUP_BUY_STATUS = "powerupbuystatusfun";
};
