#pragma once

#include "platform/scene/Component.h"

class Animator;

/// An effect that starts its own animation ("StartEffect") and removes itself in the state "Complete".
class SR_LifeSpan final : public Component {
public:
    Ref<Animator> anim;

    void stopAnim();

private:
    void wake() override;
    void onEnable() override;
    void update() override;
};
