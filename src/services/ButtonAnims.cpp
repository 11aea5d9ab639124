/*
 * Plays one cycle of a chosen movement, then schedules the next through loopAfter, which starts
 * StartAnim again after a pause. The chain goes on until SingleShot, a stop request or the loss of
 * the component ends it. The resting pose is read in wake, and most movements return to it.
 */
#include "services/ButtonAnims.h"

#include <cmath>

#include "platform/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float restAtTheTurn = 0.05f;
constexpr float longestRandomPause = 10;

TweenOptions halfOf(float cycleTime) {
    return {.time = cycleTime / 2, .ease = Ease::Linear, .space = Space::Local};
}

// Slightly longer than the half-cycle tween, so the way out has ended before the way back begins.
// With a cycle of 1 second, the tween takes 0.5 and the wait 0.55.
Pause untilTheWayBack(float cycleTime) {
    return seconds(cycleTime / 2 + restAtTheTurn);
}

}  // namespace

void ButtonAnims::wake() {
    const float angle = target().localRotation.z;
    // The sine is the z of the rotation as a quaternion: never more than one degree from upright.
    rotateZ = RotateEulerAngles ? angle : std::sin(glm::radians(angle) / 2);
    posY = target().localPosition.y;
    scaleOfObj = target().localScale;
    if (IsDefault) startRoutine(StartAnim(defaultWaitTime));
}

SceneObject& ButtonAnims::target() const {
    return TargetObj ? *TargetObj : object();
}

Routine ButtonAnims::StartAnim(float waitTime) {
    // A character runs this as a routine of its own, which may outlive the part.
    const Ref<ButtonAnims> self = this;
    co_await seconds(waitTime);
    // The self check comes first, so no member is read once the component is gone. The exchange
    // clears the request, so that a later StartAnim can run again.
    if (!self || std::exchange(shouldStopAnim, false)) co_return;

    switch (TargetAnim) {
        case AnimType::ZOOMINOUT: startRoutine(zoom()); break;
        case AnimType::UPDOWN: startRoutine(upDownMove()); break;
        case AnimType::LEFTRIGHT: startRoutine(leftRightMove()); break;
        case AnimType::ROTATE: startRoutine(rock()); break;
        case AnimType::LEFTRIGHTORUPDOWN:
            startRoutine(Random::range(0, 2) == 1 ? leftRightMove() : upDownMove());
            break;
        case AnimType::BOUNCE:
            Tween::punchPosition(target(), {0, Amount, 0}, {.time = TargetTime, .space = Space::Local});
            loopAfter(TargetTime / 2);
            break;
        case AnimType::POPUPEFFECT: pop(); break;
    }
}

void ButtonAnims::StopAnim() {
    Tween::stop(object());
    shouldStopAnim = true;
}

// `base` covers the part of the movement still playing, so the pause counts from its end. At
// random, a WaitTimeToLoop of 2 gives a pause between 2 and 20 seconds.
void ButtonAnims::loopAfter(float base) {
    if (SingleShot) return;
    const float pause =
        LoopAtRandom ? Random::range(WaitTimeToLoop, longestRandomPause * WaitTimeToLoop) : WaitTimeToLoop;
    startRoutine(StartAnim(base + pause));
}

Routine ButtonAnims::zoom() {
    // A target that had no scale at wake is measured again, or it would be tweened to zero.
    if (scaleOfObj == Vec3{0}) scaleOfObj = target().localScale;
    Tween::scaleTo(target(), scaleOfObj * (1 - Amount), halfOf(TargetTime));
    co_await untilTheWayBack(TargetTime);
    Tween::scaleTo(target(), scaleOfObj, halfOf(TargetTime));
    loopAfter(TargetTime / 2);
}

Routine ButtonAnims::rock() {
    // With an Amount of 10, a target resting at 30 degrees rocks to 40 and back if
    // RotateEulerAngles is set.
    Tween::rotateTo(target(), Axes::onlyZ(rotateZ + Amount), halfOf(TargetTime));
    co_await untilTheWayBack(TargetTime);
    Tween::rotateTo(target(), Axes::onlyZ(rotateZ), halfOf(TargetTime));
    loopAfter(TargetTime / 2);
}

Routine ButtonAnims::leftRightMove() {
    Tween::moveTo(target(), Axes::onlyX(target().localPosition.x + Amount), halfOf(TargetTime));
    co_await untilTheWayBack(TargetTime);
    // Relative to where the target is now, unlike upDownMove: from 100 with an Amount of 20 it
    // goes to 120, then back to 100. Read before the first tween had ended, the position would
    // make the target drift.
    Tween::moveTo(target(), Axes::onlyX(target().localPosition.x - Amount), halfOf(TargetTime));
    loopAfter(TargetTime / 2);
}

Routine ButtonAnims::upDownMove() {
    Tween::moveTo(target(), Axes::onlyY(posY + Amount), halfOf(TargetTime));
    co_await untilTheWayBack(TargetTime);
    Tween::moveTo(target(), Axes::onlyY(posY), halfOf(TargetTime));
    loopAfter(TargetTime / 2);
}

void ButtonAnims::pop() {
    const Vec3 rest = object().localScale;
    // Starts squeezed and springs back to rest: a scale of 1 with an Amount of 0.2 begins at 0.8
    // by 1.2.
    Tween::scaleFrom(object(), Axes::onlyXY(rest.x * (1 - Amount), rest.y * (1 + Amount)),
                     {.time = TargetTime, .ease = Ease::OutElastic});
    loopAfter(TargetTime);
}
