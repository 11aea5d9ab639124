/*
 * Chooses a banner by combo length, slides it in and, about a second after it has come to rest,
 * slides it out again. The character's arm moves in two tweens, the second started by the end of
 * the first.
 */
#include "goals/ComboPopUp.h"

#include "platform/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace {

constexpr int longCombo = 7;
constexpr float restX = -8.4f, goneX = -45;
constexpr float slideTime = 1, leavesAfter = 2;

}  // namespace

std::optional<ComboPopUp::Skin> ComboPopUp::chooseSkin(int num) {
    // Reading the flag also resets it, so it decides one banner, ahead of any length.
    if (std::exchange(IsColorBombUsed, false)) return ColourClearer;
    if (num >= longCombo) return Random::range(0, 2) == 0 ? LongCombo : OtherLongCombo;
    if (num == 4) return ComboOfFour;
    if (num == 5) return ComboOfFive;
    // Without the flag, a combo of six gets no banner, nor does one below four.
    return std::nullopt;
}

Routine ComboPopUp::displayCombo(int num) {
    if (comboObj) comboObj->destroy();
    const std::optional<Skin> chosen = chooseSkin(num);
    if (!chosen) co_return;

    comboObj = skin[*chosen].instantiate(object().position());
    Tween::moveTo(*comboObj, Axes::onlyX(restX), {.time = slideTime, .ease = Ease::OutSine});
    comboObj->destroyAfter(leavesAfter + slideTime);

    // A combo that goes on within this frame stops the routine here, and its own banner replaces this one.
    co_await nextFrame();
    if (comboObj)
        Tween::moveTo(*comboObj, Axes::onlyX(goneX), {.time = slideTime, .delay = leavesAfter, .ease = Ease::Linear});
    // Once let go, the banner is out of reach of the next combo's destroy() and leaves by its own
    // timer.
    comboObj = nullptr;
}

void ComboCharAnim::start() {
    callAfter(1, &ComboCharAnim::AngleOne);
}

void ComboCharAnim::AngleOne() {
    Tween::rotateTo(*Ch_Joint, Axes::onlyZ(-10), {.time = 0.5f, .onComplete = {this, &ComboCharAnim::AngleTwo}});
}

void ComboCharAnim::AngleTwo() {
    Tween::rotateTo(*Ch_Joint, Axes::onlyZ(60), {.time = 0.5f, .delay = 1});
}
