#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

enum class EffectType { XYINVERSE, XYPROPORTION, JELLYEFFECT, HEARTBEAT };

/// Makes its object swell, squash or beat, once or over and over.
class Tweens final : public Component {
public:
    Vec3 ScaleValue{1};
    EffectType ScaleEffectType = EffectType::XYINVERSE;
    /// For each half of a pulse.
    float TotalTime = 0;
    /// As a fraction of the resting scale.
    float ChangeAmount = 0;
    bool LoopOn = false;
    /// Starts by itself.
    bool IsDefault = false;
    float WaitAtLoop = 0;
    float DefaultWaitTime = 0.3f;

    Routine StartAnim(float waitTime);
    void StopAnim();
    void ScaleIncreaseButton();
    void ScaleDecreaseButton();

private:
    void start() override;
};
