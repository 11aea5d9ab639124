#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

/// Makes a rectangle of its object take the pointer, and shields what lies behind. Switch it with `setEnabled`.
/// The nearest collider on the topmost camera wins; at equal depth, the one drawn last.
class BoxCollider final : public Component {
public:
    explicit BoxCollider(Vec2 size, Vec2 centre = Vec2{0}) : rectangle{centre, size} {}

    Bounds rectangle;
    /// Added to the object's depth for the pointer, for what is drawn in front of things but pressed behind them.
    float depthOffset = 0;
};
