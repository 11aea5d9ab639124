#pragma once

#include "platform/scene/SceneObject.h"

/// Shows a floor either whole or broken.
class FloorBreak final : public Component {
public:
    Ref<SceneObject> BreckFloor, FullFloor;
    bool isBreak = false;

private:
    void start() override {
        BreckFloor->setActive(isBreak);
        FullFloor->setActive(!isBreak);
    }
};
