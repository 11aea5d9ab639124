/*
 * Tweens its object to one waypoint at a time: update waits for arrival, advances Targ, wrapping
 * after the last waypoint, and starts the next leg.
 */
#include "services/rotateInARect.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

void rotateInARect::wake() {
    // Here timeToTake still holds the scene's value: distance 4, value 2 and multiplier 0.5 give 1
    // second.
    timeToTake = distance() / timeToTake * speedMultiplyer;
    Moveit();
}

void rotateInARect::Moveit() {
    Tween::moveTo(object(), poses.at(Targ)->localPosition,
                  {.time = timeToTake, .ease = Ease::Linear, .space = Space::Local});
}

void rotateInARect::update() {
    if (distance() != 0) return;
    Targ = (Targ + 1) % static_cast<int>(poses.size());
    timeToTake = distance() * speedMultiplyer;
    Moveit();
}

float rotateInARect::distance() const {
    return glm::distance(object().localPosition, poses.at(Targ)->localPosition);
}
