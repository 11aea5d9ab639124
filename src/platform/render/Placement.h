#pragma once

#include <optional>
#include <vector>

#include "platform/Math.h"

class Camera;
class SceneObject;

/// Where an active object is shown in this frame, with all that it inherits worked out. Drawing and the pointer both
/// go by this, so what is seen is what is pressed.
struct Placement {
    SceneObject* object = nullptr;
    Affine toWorld;
    float depth = 0;
    float opacity = 1;
    int layer = 0;
    /// The part of the world that the clips above it leave.
    std::optional<Bounds> window;

    /// Every active object that has a size, in the order of the tree.
    static std::vector<Placement> ofAll();
    static Placement of(SceneObject& object);

    bool isSeenBy(const Camera& camera) const;
    /// The part of the screen in which that camera can show it.
    Bounds screenWindow(const Camera& camera) const;
};
