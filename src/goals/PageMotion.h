#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

/// The few moves that the level-complete and level-fail pages are made of, all in local coordinates.
namespace PageMotion {

inline constexpr float entryTime = 0.5f;

inline void shrinkAway(SceneObject& part) {
    part.localScale = Axes::onlyXY(0, 0).over(part.localScale);
}

inline void popUp(SceneObject& part, float scale, float delay, Ease ease = Ease::OutExpo) {
    Tween::scaleTo(part, Axes::onlyXY(scale, scale), {.time = entryTime, .delay = delay, .ease = ease});
}

inline void slide(SceneObject& part, Axes to, float delay = 0) {
    Tween::moveTo(part, to, {.time = entryTime, .delay = delay, .space = Space::Local});
}

}  // namespace PageMotion
