#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

/// Makes a rectangle of its object take the pointer, and shields what lies behind. Switch it with `setEnabled`.
/// The nearest collider on the topmost camera wins; at equal depth, the one drawn last.
class BoxCollider final : public Component {
public:
    explicit BoxCollider(Vec2 size, Vec2 centre = Vec2{0}) : rectangle{centre, size} {}

    Bounds rectangle;
};
