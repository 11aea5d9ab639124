#pragma once

#include "platform/scene/Component.h"

/// Lets the pointer and the arrow keys slide its object up and down between two stops.
class Plimsy final : public Component {
public:
    /// World units for each pixel dragged.
    float speed = 0.05f;

private:
    void update() override;
};
