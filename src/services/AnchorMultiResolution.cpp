/*
 * Works out a world position from the camera's view and the screen size, on start and again on
 * each resize, and moves the object there.
 */
#include "services/AnchorMultiResolution.h"

#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"

void AnchorMultiResolution::setAnchor() {
    const Camera* camera = mainCamera ? mainCamera->get<Camera>() : Camera::main();
    if (!camera) {
        Log::error("Main Camera not found.");
        Log::error("If you do not want to use the camera, check the script comments for more info.");
        return;
    }
    mainCamera = camera->object();

    // The anchors count across and then down a grid of three by three; a side is -1, 0 or 1.
    const int index = static_cast<int>(anchor);
    // BottomCenter is 7, which gives x = 7 % 3 - 1 = 0 and y = 1 - 7 / 3 = -1.
    const Vec2 side{index % 3 - 1, 1 - index / 3};
    const Vec2 inward{side.x > 0 ? -1 : 1, side.y > 0 ? -1 : 1};

    // World units per screen pixel, taken from the heights.
    const float pixelFactor = camera->viewSize().y / Screen::size().y;
    const Vec2 pixels = side * Screen::size() / 2.f + inward * Vec2{pixelInsetX, pixelInsetY};
    const Vec2 place = Vec2{mainCamera->position()} + pixels * pixelFactor + Vec2{xTransform, yTransform};
    // The object's own z is kept, so its depth order survives.
    object().setPosition({place, object().position().z});
}
