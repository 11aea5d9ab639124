/*
 * Moves the object vertically each frame by key and drag input added together.
 */
#include "services/Plimsy.h"

#include <algorithm>

#include "platform/GameTime.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float lowestY = 7, highestY = 11;
constexpr float keySpeed = 10;

}  // namespace

void Plimsy::update() {
    Vec3 position = object().position();
    position.y = std::clamp(position.y, lowestY, highestY);
    // Keys give a speed and need the frame time; a drag is already a distance.
    position.y += Input::verticalAxis() * keySpeed * GameTime::frameTime + Input::dragMovement().y * speed;
    object().setPosition(position);
}
