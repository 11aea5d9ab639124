/*
 * A press takes the bet, picks a random starting speed and stores the coins the spin will win;
 * `update` then turns the wheel frame by frame until it stops and `payOut` pays. The outcome can
 * be known beforehand because the speed is the only random part, and the forecast and the visible
 * spin share `turnOneFrame`. The spin count and the owed winnings live in `Prefs`, so they outlast
 * the page. The bet, its lock and the count are static, which lets the plus and minus buttons work
 * without a reference to the wheel.
 */
#include "metagame/Spinit.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "metagame/Calc.h"
#include "metagame/Dailynew.h"
#include "platform/Random.h"
#include "platform/render/Label.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "services/Availability.h"
#include "services/CoinNotice.h"
#include "services/RPlayer.h"
#include "services/StoreManager.h"

namespace {

// In degrees a frame, and per frame.
constexpr float slowestStart = 5, fastestStart = 9, topSpeed = 14;
// From a start of 5 the wheel takes about 52 frames to reach top speed and about 256 more to stop.
constexpr float acceleration = 0.175f, friction = 0.0552f;

constexpr int mostSpinsCounted = 10;
constexpr float betLockTime = 0.5f;

// The free spin has no bet to change, so the buttons stay shut while the count is 0.
bool betCanChange() {
    return Spinit::raisemoney && Spinit::spincount != 0;
}

/// Returns the new total.
int payWinnings(int coins) {
    // The coins are saved before the debt is struck off, so a game closed between the two steps
    // does not lose the win.
    const int total = StoreManager::SHOWCOINS() + coins;
    StoreManager::SaveCoins(total);
    Prefs::remove(Spinit::winningsOwedKey);
    return total;
}

// Drops trailing zeros: 2.5 stays "2.5" and 10.0 becomes "10".
std::string decimal(float number) {
    return fmt::format("{:.7g}", number);
}

void play(int clip) {
    if (RPlayer::obj) RPlayer::obj->PlaySource5Clip(clip, 0);
}

}  // namespace

void Spinit::stepBet(int steps) {
    if (betCanChange()) betAmount += steps * betIncrement;
}

void Spinit::checkhours() {
    Prefs::setInt(spinCountKey, 0);
}

void Spinit::initall() {
    raisemoney = true;
    betAmount = 0;
    rott = State::Idle;
    SpinWheel->localRotation = Vec3{0};
    // Paid before the total is read, so the coins on show include it.
    if (Prefs::has(winningsOwedKey)) payWinnings(std::max(Prefs::getInt(winningsOwedKey), 0));
    totalmoney = StoreManager::SHOWCOINS();
    followSpinCount();
    showOpenResult();
    if (fireworks) fireworks->setActive(false);
}

void Spinit::onPointerDown() {
    if (spincount == 0) object().parent()->sendMessage(Dailynew::newPeriodMessage);
    if (rott == State::Idle) takeBet();
    showOpenResult();
}

void Spinit::showOpenResult() {
    TotalMoney->setNumber(totalmoney);
    GetNo->text = "?";
    GetCoins->text = " ??";
}

void Spinit::takeBet() {
    // A bet button may have gone past a limit in this very frame.
    followSpinCount();
    totalmoney = StoreManager::SHOWCOINS();
    if (totalmoney < betAmount) {
        CoinNotice::show();
        return;
    }
    totalmoney -= betAmount;
    StoreManager::SaveCoins(totalmoney);
    // A free spin has a bet of 0 and so plays for 5; a bet of 15 plays for 15.
    stake_ = std::max(betAmount, minbetamt);
    raisemoney = false;
    // `changebet` may still be waiting from the last payout and would unlock the bet in mid-spin.
    cancelAllCalls();
    spincount = std::min(spincount + 1, mostSpinsCounted);
    Prefs::setInt(spinCountKey, spincount);
    speed = Random::range(slowestStart, fastestStart);
    rott = State::SpeedingUp;
    // Needs the stake, speed and state set above, as it plays the spin through from them.
    Prefs::setInt(winningsOwedKey, foreseeWinnings());
    if (fireworks) fireworks->setActive(false);
}

void Spinit::update() {
    followSpinCount();
    // A press in mid-spin would do nothing.
    showAvailable(object(), rott == State::Idle);
    if (rott == State::Idle) return;

    const int sectorBefore = Calc::obj->getLeftIndex();
    turnOneFrame();
    if (Calc::obj->getLeftIndex() != sectorBefore) play(Source5Clip::WheelTick);
    if (speed > 0) return;

    payOut();
    play(multimoney > 0 ? Source5Clip::Coins : Source5Clip::Refuse);
    if (fireworks) fireworks->setActive(multimoney > 1);
}

// The bet has been taken, so a spin that is cut short runs to its end at once and pays.
void Spinit::onDisable() {
    // Without the wheel or `Calc` the result cannot be read here. The sum then stays under
    // `winningsOwedKey`, and the next `initall` pays it.
    if (rott == State::Idle || !SpinWheel || !Calc::obj) return;
    runToTheEnd();
    payOut();
}

void Spinit::followSpinCount() {
    spincount = std::max(Prefs::getInt(spinCountKey), 0);
    // Brings a stepped bet back into range: 25 becomes 20, and the 0 of a free spin becomes 5 once
    // the count has risen.
    betAmount = spincount == 0 ? 0 : std::clamp(betAmount, minbetamt, maxbetamt);
    BetAmount->text = spincount == 0 ? "Free" : std::to_string(betAmount);
    if (betButtons) showAvailable(*betButtons, betCanChange());
}

void Spinit::turnOneFrame() {
    float& angle = SpinWheel->localRotation.z;
    if (rott == State::SpeedingUp) {
        angle -= speed;
        speed += acceleration;
        if (speed >= topSpeed) rott = State::SlowingDown;
    }
    // Deliberately no `else`: the frame that reaches top speed also takes the first slowing step.
    // Changing this would move every stopping place.
    if (rott == State::SlowingDown) {
        angle -= speed;
        speed -= friction;
    }
    // `fmod` keeps the sign, so the angle, which only falls, stays between -360 and 0: -370
    // becomes -10.
    angle = std::fmod(angle, 360.f);
}

void Spinit::runToTheEnd() {
    while (speed > 0) turnOneFrame();
}

// Nothing is left to chance once the wheel has its speed, so the spin can be played through and taken back.
int Spinit::foreseeWinnings() {
    const auto start = std::tuple(SpinWheel->localRotation, speed, rott);
    runToTheEnd();
    const float won = Calc::obj->getvalues() * static_cast<float>(stake_);
    std::tie(SpinWheel->localRotation, speed, rott) = start;
    // Coins are whole, so a fraction is dropped: 1.5 times a stake of 5 pays 7.
    return static_cast<int>(won);
}

void Spinit::payOut() {
    rott = State::Idle;
    speed = 0;
    multimoney = Calc::obj->getvalues();
    const float won = multimoney * static_cast<float>(stake_);
    totalmoney = payWinnings(static_cast<int>(won));
    GetCoins->text = won == 0 ? "000" : " " + decimal(won);
    GetNo->text = decimal(multimoney);
    TotalMoney->setNumber(totalmoney);
    // The wheel is idle already, so a new spin may start within this half second; `takeBet` then
    // cancels the call.
    callAfter(betLockTime, &Spinit::changebet);
}
