#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

/// A window onto its object's children: outside this rectangle they are neither drawn nor pressed.
class Clip final : public Component {
public:
    explicit Clip(Vec2 size, Vec2 centre = Vec2{0}) : rectangle{centre, size} {}

    Bounds rectangle;
};
