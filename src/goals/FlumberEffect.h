#pragma once

#include <vector>

#include "platform/scene/Component.h"

/// The celebration of a won level: a wheel of light, a pop-up, and treats that burst out of it and fall back in.
class FlumberEffect final : public Component {
public:
    static inline Ref<FlumberEffect> Instance;

    // Set by the scene, all hidden.
    Ref<SceneObject> EffectWheel, Popup, ParticlesFlumber;
    std::vector<Ref<SceneObject>> Gems;
    float Speed = 0;  ///< Degrees the wheel turns each frame.

    Routine ShowEffect();

private:
    void wake() override { Instance = this; }
    void update() override;

    bool shouldRotate = false;
};
