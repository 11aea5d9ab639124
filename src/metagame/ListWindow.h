#pragma once

#include "platform/scene/SceneObject.h"

/// Shows a list as its `eye` sees it, by moving the list the opposite way. Unlike a camera's view, such a window grows
/// and shrinks with its page.
class ListWindow final : public Component {
public:
    Ref<SceneObject> eye, list;  // set by the scene; they share a parent

private:
    void update() override { list->localPosition = {-Vec2{eye->localPosition}, list->localPosition.z}; }
};
