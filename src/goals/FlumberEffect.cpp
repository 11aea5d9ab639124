/*
 * Plays a timed show in one routine: the wheel, then the pop-up and particles, then gems flying
 * out and back, until the wheel and pop-up go too. The routine and update() share shouldRotate,
 * which keeps the wheel turning from its first step to its last.
 */
#include "goals/FlumberEffect.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "services/RPlayer.h"

namespace {

constexpr float quickly = 0.3f;

}  // namespace

void FlumberEffect::update() {
    if (shouldRotate) EffectWheel->localRotation.z += Speed;
}

Routine FlumberEffect::ShowEffect() {
    const TweenOptions gemFlight{.time = quickly, .ease = Ease::OutSine, .space = Space::Local};
    co_await nextFrame();

    Tween::fadeFrom(*EffectWheel, 0.3f, {.time = quickly});
    EffectWheel->setActive(true);
    shouldRotate = true;
    co_await seconds(0.2f);

    if (RPlayer::obj) RPlayer::obj->PlaySource5Clip(Source5Clip::Celebration);
    Tween::scaleFrom(*Popup, Popup->localScale * 0.8f, {.time = 1, .ease = Ease::OutElastic});
    Popup->setActive(true);
    ParticlesFlumber->setActive(true);
    co_await seconds(quickly);

    for (SceneObject* gem : Gems) {
        // The flight is in local space, so zero is the parent's origin and the gems burst out from
        // there.
        Tween::moveFrom(*gem, Vec3{0}, gemFlight);
        gem->setActive(true);
    }
    co_await seconds(1);

    for (SceneObject* gem : Gems) Tween::moveTo(*gem, Vec3{0}, gemFlight);
    co_await seconds(0.2f);

    // The flight back takes 0.3 seconds, so after 0.2 the gems vanish just short of the origin.
    for (SceneObject* gem : Gems) gem->setActive(false);
    ParticlesFlumber->setActive(false);
    Tween::scaleTo(*Popup, Vec3{0}, {.time = quickly});
    Tween::fadeTo(*EffectWheel, 0, {.time = quickly});
    co_await seconds(0.2f);

    shouldRotate = false;
    EffectWheel->setActive(false);
}
