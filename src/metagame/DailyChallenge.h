#pragma once

#include "platform/scene/Component.h"

/// The map's pulsing challenge button. With no life left it opens the lives page instead of the list.
class DailyChallenge final : public Component {
public:
    Ref<SceneObject> DaillyText, Rays;  // set by the scene

private:
    void start() override;
    void onPointerDown() override;

    void turnRays();
};
