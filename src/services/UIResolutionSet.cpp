/*
 * Divides the camera's aspect ratio by the layout's and keeps the result in the static Multiplier.
 * Waking computes it and corrects the listed objects at once; adjustToScreen reads it in start, so
 * a UIResolutionSet must have woken by then. Both ratios are rounded to thousandths, which lets
 * them be compared for equality.
 */
#include "services/UIResolutionSet.h"

#include <array>
#include <cmath>

#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace {

// By `Direction`.
constexpr std::array<std::array<bool, 3>, 7> correctedAxes{
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}}};

// A half goes to the even neighbour, so 9:16 is 0.562.
float toThousandths(float ratio) {
    return static_cast<float>(std::nearbyint(static_cast<double>(ratio) * 1000) / 1000);
}

Vec3 corrected(Vec3 value, const ObjectCustom& entry) {
    const float multiplier = UIResolutionSet::Multiplier;
    for (int axis = 0; axis < 3; ++axis) {
        if (!correctedAxes[static_cast<int>(entry.direction)][axis]) continue;
        const float scaled = multiplier * value[axis];
        // Comes to value * (multiplier - Multiply). With a multiplier of 1.2, a Multiply of 0.1
        // and a value of 10, scaled is 12 and the result 11.
        value[axis] = scaled + (-1 / multiplier) * (entry.Multiply * scaled);
    }
    return value;
}

}  // namespace

void UIResolutionSet::wake() {
    defaultAspectRatio = toThousandths(DefaultRes.x / DefaultRes.y);
    if (!UICamera) UICamera = Camera::main();
    if (!UICamera) {
        Log::error("No Camera found with the tag MainCamera");
        // Multiplier keeps its earlier value in this case.
        return;
    }
    currentAspectRatio = toThousandths(UICamera->aspect());
    screenHeight = UICamera->viewSize().y;
    screenWidth = screenHeight * currentAspectRatio;
    isDefaultResolution = currentAspectRatio == defaultAspectRatio;
    // A 3:4 view on a 9:16 layout gives 0.75 / 0.562, about 1.33.
    Multiplier = currentAspectRatio / defaultAspectRatio;
    // At the layout's own ratio the entries are skipped altogether, so their Multiply has no
    // effect either.
    if (isDefaultResolution) return;
    for (const ObjectCustom& entry : UIObjects) checkResolution(entry);
}

void UIResolutionSet::checkResolution(const ObjectCustom& objectCustom) {
    SceneObject& target = *objectCustom.MainObject;
    switch (objectCustom.transformPropery) {
        case TransformProperty::POSITION: target.setPosition(corrected(target.position(), objectCustom)); break;
        case TransformProperty::ROTATION: target.localRotation = corrected(target.localRotation, objectCustom); break;
        case TransformProperty::SCALE: target.localScale = corrected(target.localScale, objectCustom); break;
    }
}

void adjustToScreen::start() {
    Vec3 position = object().position();
    // Scales the distance from x = 0, so an object in the middle stays there.
    position.x = UIResolutionSet::newPosX(position.x);
    object().setPosition(position);

    Vec3& scale = object().localScale;
    if (ShouldScale)
        scale.x = UIResolutionSet::newScaleValue(scale.x);
    else if (scalexy)
        scale = UIResolutionSet::checkScale(scale);
}
