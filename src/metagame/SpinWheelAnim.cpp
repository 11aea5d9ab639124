#include "metagame/SpinWheelAnim.h"

#include "metagame/Spinit.h"
#include "metagame/TargetBoard.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace {

TweenOptions springAfter(float delay, Callback then = {}) {
    return {.delay = delay, .ease = Ease::OutBack, .space = Space::Local, .onComplete = std::move(then)};
}

void popIn(SceneObject& button, float delay) {
    Tween::scaleTo(button, Vec3{1}, springAfter(delay));
    Tween::fadeTo(button, 1, springAfter(delay));
}

void popOut(SceneObject& button, float delay, Callback then = {}) {
    constexpr float fadeLag = 0.1f;
    Tween::scaleTo(button, Vec3{0}, springAfter(delay, std::move(then)));
    Tween::fadeTo(button, 0, springAfter(delay + fadeLag));
}

}  // namespace

void SpinWheelAnim::start() {
    for (SceneObject* button : {SpinBtn, CloseBtn}) {
        Tween::fadeTo(*button, 0);
        Tween::scaleTo(*button, Vec3{0});
    }
}

void SpinWheelAnim::ShowSpinWheel() {
    stopMoving();
    TargetBoard::obj->ShowBlackImage();
    // On the very first run the page waits out of sight but active, so it hears of no enable, which is what shows the
    // coins held; a refill since the map opened would leave it showing the old ones.
    if (object().isActive()) {
        if (auto* spin = SpinBtn->get<Spinit>()) spin->pageShown();
    }
    object().setActive(true);
    Tween::moveTo(object(), Axes::onlyY(shownY), springAfter(0));
    popIn(*SpinBtn, 0.3f);
    popIn(*CloseBtn, 0.4f);
}

void SpinWheelAnim::HideSpinWheel() {
    stopMoving();
    Tween::moveTo(object(), Axes::onlyY(hiddenY), springAfter(0.4f));
    popOut(*SpinBtn, 0.1f, {this, &SpinWheelAnim::AfterAnim});
    popOut(*CloseBtn, 0.15f);
}

void SpinWheelAnim::AfterAnim() {
    TargetBoard::obj->HideBlackImage();
    object().setActive(false);
}

// An entrance and an exit in quick succession must not mix: a step of the first that is still waiting would undo the
// second, and leave the map paused or dimmed with no page to close.
void SpinWheelAnim::stopMoving() {
    for (SceneObject* part : {&object(), SpinBtn.get(), CloseBtn.get()}) Tween::stop(*part);
}
