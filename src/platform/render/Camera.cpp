/*
 * Keeps the list of enabled cameras and works out how each maps the world onto the screen. The
 * sizes build on one another: screenRect() gives aspect(), that gives viewSize(), and
 * worldToScreen() joins them all.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"

namespace {

// Plain pointers, so a camera must pass through onDisable() before it is destroyed.
std::vector<Camera*> enabledCameras;

}  // namespace

Camera* Camera::main() {
    for (Camera* camera : enabledCameras)
        if (camera->object().tag == "MainCamera") return camera;
    // Asked while the scene is waking, before the camera's own turn.
    const SceneObject* holder = Scenes::findWithTag("MainCamera");
    return holder ? holder->get<Camera>() : nullptr;
}

std::vector<Camera*> Camera::all() {
    std::vector<Camera*> cameras = enabledCameras;
    // Cameras of equal order stay in the order in which they were enabled.
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    return cameras;
}

Bounds Camera::screenRect() const {
    const Vec2 middle = Screen::size() / 2.f;
    if (!viewport) return {middle, Screen::size()};
    const Vec2 stage = Vec2{Screen::referenceWidth, Screen::referenceHeight} * Screen::size().x /
                       static_cast<float>(Screen::referenceWidth);
    // On a 900x2000 screen the stage is 900x1600, so a viewport centred on (0.5, 0.25) has its
    // middle at (450, 600).
    return {middle + (viewport->centre - 0.5f) * stage, viewport->size * stage};
}

float Camera::aspect() const {
    const Vec2 pixels = screenRect().size;
    return pixels.x / pixels.y;
}

Vec2 Camera::viewSize() const {
    // With a fixed half width of 4.5 and an aspect of 0.5, half the height is 9 and the view 9 by
    // 18.
    const float halfHeight = fixedHalfWidth ? *fixedHalfWidth / aspect() : orthographicSize;
    return Vec2{aspect(), 1} * 2.f * halfHeight;
}

Affine Camera::worldToScreen() const {
    const Bounds rect = screenRect();
    // One scale serves both axes, as the view has the rectangle's shape.
    const float pixelsPerUnit = rect.size.y / viewSize().y;
    const Vec2 eye = object().position() + object().wobble.position;
    return {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, rect.centre - eye * pixelsPerUnit};
}

void Camera::onEnable() {
    enabledCameras.push_back(this);
}

void Camera::onDisable() {
    std::erase(enabledCameras, this);
}
