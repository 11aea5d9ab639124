#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

/// A plain vertical list of numbered level buttons, built from blocks and scrolled by the arrow keys or a drag.
class LevelSelection final : public Component {
public:
    // Set by the scene.
    Template obj;
    int totallevels = 0;
    int buttonsPerBlock = 1;
    float blockSpacing = 0;
    /// The list's top position.
    Vec3 pos{0};
    /// The height of one block, for the lower scroll limit.
    int finalval = 0;
    float speed = 0.1f;

    int noofobjectstobecreated = 0;
    std::vector<Ref<SceneObject>> clone;

private:
    void start() override;
    void update() override;
};
