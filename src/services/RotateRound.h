#pragma once

#include "platform/scene/Component.h"

/// Spins its object quickly anticlockwise.
class RotateRound final : public Component {
    void update() override;
};

/// Turns its object slowly clockwise.
class rotateitt final : public Component {
    void update() override;
};
