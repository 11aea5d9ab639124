/*
 * Fits pictures into cells by measuring them unscaled and setting one uniform scale. The other
 * scaling methods only choose the ratio for `autoScaleRatio`, which needs a published `gm`;
 * `isPooling` also copes without one.
 */
#include "board/KelmUtils.h"

#include <algorithm>

#include "board/GameManager.h"
#include "platform/Log.h"
#include "platform/input/BoxCollider.h"
#include "platform/render/Visual.h"

bool KelmUtils::isPooling() {
    return gm && gm->usingPools;
}

Bounds KelmUtils::findObjectBounds(SceneObject& obj) {
    if (const Visual* picture = obj.getInChildren<Visual>()) return picture->bounds();
    Log::error("{} needs a mesh to be scaled", obj.name);
    return {};
}

void KelmUtils::autoScaleRatio(SceneObject& obj, float ratio) {
    constexpr float shortestSide = 1e-7f;
    // The scale is reset before measuring, so fitting an object again does not build on its last
    // scale.
    obj.localScale = Vec3{1};
    const Vec2 extent = findObjectBounds(obj).size;
    // An object with no picture or a flat one measures 0; the tiny minimum keeps the division
    // below finite.
    const float side = std::max({extent.x, extent.y, shortestSide});
    obj.localScale = Vec3{gm->size * (1 - gm->spacingPercentage / 100) * ratio / side};
    if (auto* collider = obj.get<BoxCollider>()) collider->rectangle.size = Vec2{side};
}

void KelmUtils::autoScale(SceneObject& obj) {
    autoScaleRatio(obj, 1);
}

void KelmUtils::autoScaleHexagon(SceneObject& obj) {
    constexpr float cornerToCorner = 1.156f;
    autoScaleRatio(obj, cornerToCorner);
}

void KelmUtils::autoScalePadded(SceneObject& obj) {
    autoScaleRatio(obj, gm->boxPadding);
}

void KelmUtils::autoScaleTile(SceneObject& obj) {
    if (gm->boardType == BoardType::Hexagon)
        autoScaleHexagon(obj);
    else
        autoScale(obj);
}
