#pragma once

#include "platform/scene/Component.h"

/// Keeps its camera's width whatever the shape of the screen, so that a taller screen shows more above and below.
class changeCamSize final : public Component {
public:
    /// In world units. The default is that of the menu and the map.
    float halfWidth = 3.3075f;

private:
    void start() override;
    void onScreenResized() override { start(); }
};
