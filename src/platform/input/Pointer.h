#pragma once

#include <optional>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Ref.h"

class Camera;
class Component;
class SceneObject;

/// The colliders that can be pressed at this moment, in the order in which they take the pointer.
class HitMap final {
public:
    struct Target {
        SceneObject* object;
        Bounds rectangle;
        Affine toScreen;
        Bounds window;
    };

    /// Through that camera, or through all of them when it is null.
    explicit HitMap(const Camera* onlyCamera);

    SceneObject* at(Vec2 pixel) const;
    const std::vector<Target>& targets() const { return targets_; }

private:
    std::vector<Target> targets_;
};

/// Turns the pointer's moves and presses into the hooks of the objects under it.
class Pointer final {
public:
    Ref<Camera> onlyCamera;

    Vec2 position() const { return position_; }
    bool isHeld() const { return held_; }

    void moveTo(Vec2 pixel);
    void press();
    void hold();
    void release();
    void leave() { hover(nullptr); }

private:
    static void notify(SceneObject* object, void (Component::*hook)());
    void hover(SceneObject* object);

    Vec2 position_{0};
    bool held_ = false;
    Ref<SceneObject> hovered_, pressed_;
};
