/*
 * Spawns the crumbs where the lollipop is, shakes the camera object and starts a delayed scaling
 * of the lollipop, then hides this object's parent a moment later.
 */
#include "services/AnimFalse.h"

#include "metagame/BoosterStrip.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float crumbsLifeTime = 4;
constexpr Vec3 shake{0.5f, 0.5f, 0};
constexpr float lingerTime = 0.2f;

}  // namespace

void AnimFalse::CheckLastFrame() {
    SceneObject& lollipop = *BoosterStrip::obj->lolipopanim;
    SceneObject& crumbs = BoosterStrip::obj->lolipopanimeffect.instantiate(lollipop.position());
    crumbs.setActive(true);
    crumbs.destroyAfter(crumbsLifeTime);
    Tween::shakePosition(*GamePlayCam, shake, {.time = 0.5f});
    Tween::scaleTo(lollipop, Axes::onlyXY(1, 1), {.time = 2.2f, .delay = 1});
    // The pause leaves the strike visible for 0.2 seconds before activessfalse runs.
    callAfter(lingerTime, &AnimFalse::activessfalse);
}

void AnimFalse::activessfalse() {
    if (SceneObject* lollipop = object().parent()) lollipop->setActive(false);
}
