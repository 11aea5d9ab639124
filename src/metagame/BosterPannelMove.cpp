/*
 * Slides a strip between two local x positions when an arrow is pressed, and puts a whole object
 * tree on another layer.
 */
#include "metagame/BosterPannelMove.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float leftEndX = 5.7f, rightEndX = -17.4f;
constexpr int afterHelpLayer = 10;

void moveToLayer(SceneObject& object, int layer) {
    // The layer is a field of each object, so the walk recurses to reach grandchildren too.
    object.layer = layer;
    for (SceneObject* child : object.children()) moveToLayer(*child, layer);
}

}  // namespace

void BosterPannelMove::onPointerDown() {
    const bool right = object().name == "Right_Arrow";
    if (right || object().name == "Left_Arrow")
        Tween::moveTo(*AllBoosterPannel, Axes::onlyX(right ? rightEndX : leftEndX),
                      {.time = 0.5f, .space = Space::Local});
}

void BoosterPannelCam::AfterHelp() {
    moveToLayer(object(), afterHelpLayer);
}
