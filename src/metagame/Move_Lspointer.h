#pragma once

#include "platform/scene/Component.h"

/// Moves a pointer to a place in a vertical level list, and its own object to the same height.
class Move_Lspointer final : public Component {
public:
    static inline Ref<Move_Lspointer> obj;

    Ref<SceneObject> pointer;  // set by the scene

    void MoveCam(float xx, float yy);

private:
    void wake() override { obj = this; }
};
