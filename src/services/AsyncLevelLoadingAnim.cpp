/*
 * Shows, spins and hides a wheel whose holder outlives scene changes.
 */
#include "services/AsyncLevelLoadingAnim.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float turns = 7;
constexpr float spinTime = 5;

}  // namespace

void AsyncLevelLoadingAnim::wake() {
    object().keepAcrossScenes();
}

void AsyncLevelLoadingAnim::showme() {
    wheel->setActive(true);
    // Seven turns are 2520 degrees in 5 seconds; the tween does not loop.
    Tween::rotateBy(*wheel, {0, 0, turns * 360}, {.time = spinTime, .ease = Ease::Linear});
    // Makes the fade start from invisible.
    wheel->opacity = 0;
    Tween::fadeTo(*wheel, 1);
}

void AsyncLevelLoadingAnim::hidemeNow() {
    wheel->setActive(false);
}
