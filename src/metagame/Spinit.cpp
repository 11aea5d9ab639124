#include "metagame/Spinit.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "metagame/Calc.h"
#include "metagame/Dailynew.h"
#include "platform/Random.h"
#include "platform/render/Label.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "services/CoinNotice.h"
#include "services/RPlayer.h"
#include "services/StoreManager.h"

namespace {

// In degrees a frame, and per frame.
constexpr float slowestStart = 5, fastestStart = 9, topSpeed = 14;
constexpr float acceleration = 0.175f, friction = 0.0552f;

constexpr int mostSpinsCounted = 10;
constexpr float betLockTime = 0.5f;
constexpr float dimmedOpacity = 0.35f;

bool betCanChange() { return Spinit::raisemoney && Spinit::spincount != 0; }

void write(const SceneObject* holder, std::string text) {
    if (auto* label = holder ? holder->get<Label>() : nullptr) label->text = std::move(text);
}

std::string decimal(float number) { return fmt::format("{:.7g}", number); }

void play(int clip) {
    if (RPlayer::obj) RPlayer::obj->PlaySource5Clip(clip, 0);
}

}  // namespace

void Spinit::stepBet(int steps) {
    if (betCanChange()) betAmount += steps * betIncrement;
}

void Spinit::checkhours() { Prefs::setInt(spinCountKey, 0); }

void Spinit::initall() {
    raisemoney = true;
    betAmount = 0;
    rott = State::Idle;
    SpinWheel->localRotation = Vec3{0};
    totalmoney = StoreManager::SHOWCOINS();
    followSpinCount();
    write(TotalMoney, std::to_string(totalmoney));
    write(GetNo, "?");
    write(GetCoins, " ??");
    if (fireworks) fireworks->setActive(false);
}

void Spinit::onPointerDown() {
    if (spincount == 0) object().parent()->sendMessage(Dailynew::newPeriodMessage);
    if (rott == State::Idle) takeBet();
    write(TotalMoney, std::to_string(totalmoney));
    write(GetNo, "?");
    write(GetCoins, " ??");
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
    stake_ = std::max(betAmount, minbetamt);
    raisemoney = false;
    cancelAllCalls();
    spincount = std::min(spincount + 1, mostSpinsCounted);
    Prefs::setInt(spinCountKey, spincount);
    speed = Random::range(slowestStart, fastestStart);
    rott = State::SpeedingUp;
    if (fireworks) fireworks->setActive(false);
}

void Spinit::update() {
    followSpinCount();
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
    if (rott == State::Idle || !SpinWheel || !Calc::obj) return;
    while (speed > 0) turnOneFrame();
    payOut();
}

void Spinit::followSpinCount() {
    spincount = std::max(Prefs::getInt(spinCountKey), 0);
    betAmount = spincount == 0 ? 0 : std::clamp(betAmount, minbetamt, maxbetamt);
    write(BetAmount, spincount == 0 ? "Free" : std::to_string(betAmount));
    if (betButtons) betButtons->opacity = betCanChange() ? 1 : dimmedOpacity;
}

void Spinit::turnOneFrame() {
    float& angle = SpinWheel->localRotation.z;
    if (rott == State::SpeedingUp) {
        angle -= speed;
        speed += acceleration;
        if (speed >= topSpeed) rott = State::SlowingDown;
    }
    if (rott == State::SlowingDown) {
        angle -= speed;
        speed -= friction;
    }
    angle = std::fmod(angle, 360.f);
}

void Spinit::payOut() {
    rott = State::Idle;
    speed = 0;
    multimoney = Calc::obj->getvalues();
    const float won = multimoney * static_cast<float>(stake_);
    totalmoney = StoreManager::SHOWCOINS() + static_cast<int>(won);
    StoreManager::SaveCoins(totalmoney);
    write(GetCoins, won == 0 ? "000" : " " + decimal(won));
    write(GetNo, decimal(multimoney));
    write(TotalMoney, std::to_string(totalmoney));
    callAfter(betLockTime, &Spinit::changebet);
}
