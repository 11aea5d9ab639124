#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

/// Lets a card spring up to its full size each time it is shown.
class PopIn final : public Component {
    void onEnable() override {
        object().localScale = Vec3{0.6f};
        Tween::scaleTo(object(), Vec3{1}, {.time = 0.3f, .ease = Ease::OutBack});
    }
};
