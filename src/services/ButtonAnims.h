#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

enum class AnimType { ZOOMINOUT, UPDOWN, LEFTRIGHT, BOUNCE, ROTATE, LEFTRIGHTORUPDOWN, POPUPEFFECT };

/// An idle movement that draws the eye to a button or keeps a character's limb alive, with a pause between cycles.
class ButtonAnims final : public Component {
public:
    /// Its own object, unless set.
    Ref<SceneObject> TargetObj;
    AnimType TargetAnim = AnimType::ZOOMINOUT;
    /// Set this for a target that rests at an angle; without it the rocking is about upright.
    bool RotateEulerAngles = false;
    /// For one cycle, there and back.
    float TargetTime = 0;
    float WaitTimeToLoop = 0;
    /// A fraction of the scale, a distance or an angle.
    float Amount = 0;
    float defaultWaitTime = 0.3f;
    /// Starts by itself.
    bool IsDefault = false;
    bool SingleShot = false;
    /// The pause is up to ten times `WaitTimeToLoop`.
    bool LoopAtRandom = false;

    Routine StartAnim(float waitTime);
    /// The next cycle that falls due ends the chain instead of playing.
    void StopAnim();
    Routine leftRightMove();
    Routine upDownMove();

private:
    void wake() override;
    SceneObject& target() const;
    Routine zoom();
    Routine rock();
    void pop();
    void loopAfter(float base);

    Vec3 scaleOfObj{0};
    bool shouldStopAnim = false;
    float rotateZ = 0;
    float posY = 0;
};
