#pragma once

#include "platform/scene/SceneObject.h"

/// Keeps its object for the rest of the run.
class DontDestroy final : public Component {
    void wake() override { object().keepAcrossScenes(); }
};
