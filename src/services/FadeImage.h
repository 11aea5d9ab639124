#pragma once

#include "platform/scene/SceneObject.h"

/// The cover that hides a change of scene: whoever loads a scene shows it, and the next scene hides it as it wakes.
class FadeImage final : public Component {
public:
    static inline Ref<FadeImage> Instance;

    void SetFade(bool isActicve) { object().setActive(isActicve); }

private:
    void wake() override {
        Instance = this;
        object().keepAcrossScenes();
        SetFade(false);
    }
};
