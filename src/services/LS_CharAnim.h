#pragma once

#include "platform/scene/Component.h"

class Animator;

/// Makes the map's character breathe and blink.
class LS_CharAnim final : public Component {
public:
    /// The blink.
    Ref<Animator> Char;
    /// Its height when it has breathed out, and in.
    float y1 = 0.97f, y2 = 1;

    void PlayAnim();
    void PlayAnim2();
    void EyeBlink();
    void EyeBlinkPlay();

private:
    void start() override;
};
