/*
 * Grows the object from zero scale while fading it in, then fades it out.
 */
#include "services/ScaleOnEnable.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float growTime = 0.25f;
constexpr float vanishTime = 0.1f;

}  // namespace

void ScaleOnEnable::onEnable() {
    Tween::scaleFrom(object(), Vec3{0}, {.time = growTime, .ease = Ease::Linear});
    Tween::fadeTo(object(), 1, {.time = growTime});
    // The delay makes this wait until the fade-in has ended, 0.35 seconds in all.
    Tween::fadeTo(object(), 0, {.time = vanishTime, .delay = growTime});
}
