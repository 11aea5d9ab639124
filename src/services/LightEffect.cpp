/*
 * Each fade starts the opposite one when it completes, so the light keeps going until its tween is
 * stopped.
 */
#include "services/LightEffect.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

void BlinkingLight::LightOff() {
    Tween::fadeTo(object(), 0, {.time = fadeTime_, .delay = pause_, .onComplete = {this, &BlinkingLight::LightOn}});
}

void BlinkingLight::LightOn() {
    Tween::fadeTo(object(), 1, {.time = fadeTime_, .delay = pause_, .onComplete = {this, &BlinkingLight::LightOff}});
}

void LightsEffect::stopeffect() {
    // Leaves the object fully transparent, whereas `stopp` alone keeps the current opacity.
    object().opacity = 0;
    stopp();
}

void LightsEffect::stopp() {
    Tween::stop(object());
    object().setActive(false);
}
