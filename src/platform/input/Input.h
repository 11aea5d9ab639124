#pragma once

#include <string_view>

#include "platform/Math.h"

class Camera;
class HitMap;
class SceneObject;

/// The pointer and the keys as they are in this frame. Mouse and touch are one pointer; a second finger is ignored.
namespace Input {

/// In screen pixels from the bottom left.
Vec2 pointerPosition();
/// The same as if the screen were `Screen::referenceWidth` wide, for speeds that are tuned per pixel.
Vec2 referencePointerPosition();
/// How far the held pointer has moved since the last frame, in reference pixels; zero when it is not held.
Vec2 dragMovement();

bool pointerPressed();
bool pointerHeld();
bool pointerReleased();

/// The object whose collider would take a press at that screen point, through one camera or any; or null.
SceneObject* objectAt(Vec2 pixel, const Camera* camera = nullptr);
/// Everything that could be pressed now.
HitMap hitMap();

/// Keys go by the names on them: "G", "Space", "Escape", "Up".
bool keyPressed(std::string_view key);
bool keyHeld(std::string_view key);
/// From -1 (down arrow or S) to 1 (up arrow or W).
float verticalAxis();

/// While a camera has the input, only what it sees can be pressed, and the questions above find the pointer and the
/// keys idle. Null, or the camera's end, gives the input back.
void giveOnlyTo(Camera* camera);

}  // namespace Input
