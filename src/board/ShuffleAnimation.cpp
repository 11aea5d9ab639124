/*
 * Shows a banner by tweening its scale up from zero and back down. The full size is read on
 * waking, and PlayAnim later grows the banner back to it.
 */
#include "board/ShuffleAnimation.h"

#include "goals/WinningConditions.h"
#include "platform/render/Visual.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/tween/Tween.h"

namespace {
constexpr float scaleTime = 1;
constexpr float showTime = 2;
}  // namespace

ShuffleAnimation* ShuffleAnimation::Instance() {
    if (!_instance) _instance = Scenes::findComponent<ShuffleAnimation>();
    if (!_instance) _instance = Scenes::create("ShuffleAnimation").add<ShuffleAnimation>();
    return _instance;
}

void ShuffleAnimation::wake() {
    _instance = this;
    Reset(false);
}

Routine ShuffleAnimation::PlayAnim() {
    if (!WinningConditions::obj || WinningConditions::obj->isGameOver) co_return;
    object().setActive(true);
    for (Visual* part : object().getAllInChildren<Visual>()) part->sortingOrder = 1;
    Tween::stop(object());
    // The wait below counts from the start of the growth: one second growing, one at full size,
    // then one shrinking.
    Tween::scaleTo(object(), defaultScale, {.time = scaleTime});
    co_await seconds(showTime);
    Tween::scaleTo(object(), Vec3{0}, {.time = scaleTime});
}

void ShuffleAnimation::Reset() {
    Tween::stop(object());
    object().localScale = Vec3{0};
}

void ShuffleAnimation::Reset(bool /*reset*/) {
    // The scale has to be read before Reset() zeroes it, or zero would become the full size.
    defaultScale = object().localScale;
    Reset();
}

void ShuffleAnimation::hideShuffleObject() {
    object().setActive(false);
}
