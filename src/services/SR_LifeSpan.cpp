/*
 * Looks up the animator on waking, sets its run flag on enabling, and polls its state every frame
 * to know when to destroy the object.
 */
#include "services/SR_LifeSpan.h"

#include "platform/Log.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr const char* runParameter = "StartEffect";

}  // namespace

void SR_LifeSpan::wake() {
    anim = object().get<Animator>();
}

void SR_LifeSpan::onEnable() {
    anim->setBool(runParameter, true);
}

void SR_LifeSpan::update() {
    if (anim->isInState("Complete")) object().destroy();
}

void SR_LifeSpan::stopAnim() {
    // Only clears the flag; the object still goes when the state "Complete" is reached.
    anim->setBool(runParameter, false);
    Log::info("stop anim");
}
