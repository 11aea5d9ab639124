/*
 * Pulses the object's scale. StartAnim waits, notes the resting scale and schedules
 * ScaleIncreaseButton, whose tween leads on to ScaleDecreaseButton except for HEARTBEAT, which is
 * a single punch.
 */
#include "services/Tweens.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

void Tweens::start() {
    ScaleValue = object().localScale;
    if (IsDefault) startRoutine(StartAnim(DefaultWaitTime));
}

Routine Tweens::StartAnim(float waitTime) {
    co_await seconds(waitTime);
    // Read again because the scale may have changed during the wait; each pulse is measured from
    // this value.
    ScaleValue = object().localScale;
    ChangeAmount = std::clamp(ChangeAmount, 0.f, 1.f);
    if (LoopOn)
        callRepeating(0, TotalTime * 2 + WaitAtLoop, &Tweens::ScaleIncreaseButton);
    else
        callAfter(0, &Tweens::ScaleIncreaseButton);
}

void Tweens::StopAnim() {
    cancelAllCalls();
    Tween::stop(object());
}

void Tweens::ScaleIncreaseButton() {
    if (ScaleEffectType == EffectType::HEARTBEAT) {
        Tween::punchScale(object(), Vec3{ChangeAmount}, {.time = TotalTime * 2});
        return;
    }
    // With a ChangeAmount of 0.2, XYINVERSE goes to 1.2 by 0.8 of the resting scale, JELLYEFFECT
    // to 0.8 by 1.2, and XYPROPORTION to 1.2 by 1.2.
    const float wider = ScaleEffectType == EffectType::JELLYEFFECT ? -ChangeAmount : ChangeAmount;
    const float taller = ScaleEffectType == EffectType::XYINVERSE ? -ChangeAmount : ChangeAmount;
    Tween::scaleTo(object(), Axes::onlyXY(ScaleValue.x * (1 + wider), ScaleValue.y * (1 + taller)),
                   {.time = TotalTime, .ease = Ease::Linear, .onComplete = {this, &Tweens::ScaleDecreaseButton}});
}

void Tweens::ScaleDecreaseButton() {
    Tween::scaleTo(object(), ScaleValue, {.time = TotalTime, .ease = Ease::Linear});
}
