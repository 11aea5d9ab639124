/*
 * Switches the object's animator off when the clip reports its end and on again two seconds later;
 * without an animator both steps do nothing.
 */
#include "services/RescueObject.h"

#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float restTime = 2;

}  // namespace

void RescueObject::RescueEnd() {
    if (auto* animator = object().get<Animator>()) animator->setEnabled(false);
    callAfter(restTime, &RescueObject::PlayAfter);
}

void RescueObject::PlayAfter() {
    if (auto* animator = object().get<Animator>()) animator->setEnabled(true);
}
