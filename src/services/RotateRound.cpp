/*
 * Adds a fixed step to the z rotation on each update, so the speed follows the frame rate.
 */
#include "services/RotateRound.h"

#include <cmath>

#include "platform/scene/SceneObject.h"

namespace {

// In degrees a frame.
constexpr float quickSpin = 8;
constexpr float slowTurn = -2;

void turn(SceneObject& object, float degrees) {
    // The remainder keeps its sign: 356 + 8 becomes 4, and -359 - 2 becomes -1.
    object.localRotation.z = std::fmod(object.localRotation.z + degrees, 360.f);
}

}  // namespace

void RotateRound::update() {
    turn(object(), quickSpin);
}

void rotateitt::update() {
    turn(object(), slowTurn);
}
