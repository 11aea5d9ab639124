/*
 * Runs two endless loops side by side. Breathing alternates two half-second height tweens, each
 * starting the other when it completes; blinking alternates two timed calls.
 */
#include "services/LS_CharAnim.h"

#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float blinkingTime = 1;
constexpr float gazingTime = 2;

TweenOptions halfABreath(Callback next) {
    return {.time = 0.5f, .ease = Ease::Linear, .onComplete = std::move(next)};
}

}  // namespace

void LS_CharAnim::start() {
    PlayAnim2();
    callAfter(blinkingTime, &LS_CharAnim::EyeBlink);
}

void LS_CharAnim::PlayAnim() {
    Tween::scaleTo(object(), Axes::onlyY(y2), halfABreath({this, &LS_CharAnim::PlayAnim2}));
}

void LS_CharAnim::PlayAnim2() {
    Tween::scaleTo(object(), Axes::onlyY(y1), halfABreath({this, &LS_CharAnim::PlayAnim}));
}

// The blink's animator rests for two seconds, then runs for one, a cycle of three seconds.
void LS_CharAnim::EyeBlink() {
    Char->setEnabled(false);
    callAfter(gazingTime, &LS_CharAnim::EyeBlinkPlay);
}

void LS_CharAnim::EyeBlinkPlay() {
    Char->setEnabled(true);
    callAfter(blinkingTime, &LS_CharAnim::EyeBlink);
}
