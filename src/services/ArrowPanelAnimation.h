#pragma once

#include "platform/scene/Component.h"

/// Scrolls a picture within its rectangle, like a conveyor belt.
class ArrowPanelAnimation final : public Component {
public:
    /// In pictures a second.
    float AnimationSpeed = 1;
    /// With `front` it scrolls in y, reversed by `backward`; without, in x, reversed by `ToLeft`.
    bool ToLeft = false, backward = false, front = false;
    float offset = 0;
    /// Which of the object's sprite renderers scrolls.
    int indexValue = 0;

private:
    void update() override;
};
