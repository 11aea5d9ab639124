#pragma once

#include "platform/Math.h"
#include "platform/render/Colour.h"
#include "platform/scene/Component.h"

class Painter;

/// Base of the components that are drawn: by camera, then sorting order, then depth, then in the order of the tree.
class Visual : public Component {
public:
    int sortingOrder = 0;
    Colour colour;

    /// What it covers, in its object's own units.
    virtual Bounds localBounds() const = 0;
    /// What it covers in the world.
    Bounds bounds() const;

    virtual void draw(Painter& painter, const Affine& toScreen, float opacity) = 0;
};
