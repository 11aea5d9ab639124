/*
 * Sets the camera's orthographicSize, half its visible height, to halfWidth / aspect: 1080 by 1920
 * pixels give 3.3075 / 0.5625 = 5.88.
 */
#include "services/changeCamSize.h"

#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"

void changeCamSize::start() {
    const float aspect = Screen::size().x / Screen::size().y;
    Log::info("----aspect ratio::{}", aspect);
    if (auto* camera = object().get<Camera>()) camera->orthographicSize = halfWidth / aspect;
}
