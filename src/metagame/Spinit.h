#pragma once

#include "platform/scene/Component.h"

class Label;

/// The wheel's spin button: takes the bet, turns the wheel, and pays the bet times the sector it stops on.
/// The first spin of each period (see `Dailynew`, on the parent object) is free and plays for the lowest bet.
class Spinit final : public Component {
public:
    enum class State { SpeedingUp, SlowingDown, Idle };

    static constexpr const char* spinCountKey = "SpinCount";
    /// Stored with the bet and removed with the payout, so that a game closed in mid-spin pays when it next opens the
    /// map.
    static constexpr const char* winningsOwedKey = "SpinWinningsOwed";
    static constexpr int maxparts = 8;
    static constexpr int minbetamt = 5, maxbetamt = 20;
    static constexpr int betIncrement = 5;

    /// Spins since the period began.
    static inline int spincount = 0;
    static inline int betAmount = 0;
    /// The bet may be changed.
    static inline bool raisemoney = false;

    Ref<SceneObject> SpinWheel;
    /// The bet, the coins held, the multiplier won and the coins won.
    Ref<Label> BetAmount, TotalMoney, GetNo, GetCoins;
    /// Optional: shown when a spin wins more than its bet.
    Ref<SceneObject> fireworks;
    /// Optional: dimmed, and deaf to the pointer, while the bet cannot be changed.
    Ref<SceneObject> betButtons;

    /// In degrees a frame.
    float speed = 0;
    State rott = State::Idle;
    int totalmoney = 0;
    float multimoney = 0;
    int angll = 0;

    /// Moves the bet so many steps up or down, when it may be changed. The limits follow in the next frame.
    static void stepBet(int steps);
    static void checkhours();

    void initall();
    /// The page has come into view without being enabled again. A running spin goes on.
    void pageShown() {
        if (rott == State::Idle) initall();
    }
    void changebet() { raisemoney = true; }
    /// Where a sector begins and ends, in degrees.
    int getangle(int rr) { return angll = rr * (360 / maxparts); }
    int getangle2(int tt) { return getangle(tt + 1); }

private:
    void onEnable() override { initall(); }
    void update() override;
    void onDisable() override;
    void onPointerDown() override;

    void takeBet();
    void showOpenResult();
    void followSpinCount();
    void turnOneFrame();
    void runToTheEnd();
    int foreseeWinnings();
    void payOut();

    /// What the running spin plays for; the bet on show drops to nothing when a period ends in mid-spin.
    int stake_ = 0;
};

/// Raises the wheel's bet when pressed.
class Buttonplus final : public Component {
    void onPointerDown() override { Spinit::stepBet(1); }
};

/// Lowers the wheel's bet when pressed.
class Buttonminus final : public Component {
    void onPointerDown() override { Spinit::stepBet(-1); }
};
