/*
 * A static call plays the refusal sound and starts the note's routine on the instance that woke
 * last.
 */
#include "services/CoinNotice.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "services/RPlayer.h"

namespace {

constexpr float popTime = 0.3f;
constexpr float readingTime = 1.7f;

}  // namespace

void CoinNotice::wake() {
    obj = this;
    note->setActive(false);
}

void CoinNotice::show() {
    if (RPlayer::obj) RPlayer::obj->PlaySource5Clip(Source5Clip::Refuse);
    if (!obj) return;
    // A repeated call starts the note over; otherwise the earlier routine would hide it too soon.
    obj->stopAllRoutines();
    obj->startRoutine(obj->popUp());
}

Routine CoinNotice::popUp() {
    note->setActive(true);
    note->localScale = {0, 0, 1};
    Tween::scaleTo(*note, Vec3{1}, {.time = popTime, .ease = Ease::OutBack});
    co_await seconds(readingTime);
    Tween::scaleTo(*note, Axes::onlyXY(0, 0), {.time = popTime, .ease = Ease::InBack});
    // Lets the shrinking finish before the note is switched off.
    co_await seconds(popTime);
    note->setActive(false);
}
