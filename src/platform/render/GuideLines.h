#pragma once

#include <vector>

#include "platform/render/Visual.h"

/// Thin lines between world points, for a developer's eyes. They stay until they are cleared.
class GuideLines final : public Visual {
public:
    struct Line {
        Vec2 from, to;
        Colour colour;
    };

    std::vector<Line> lines;

    void addRectangle(const Bounds& rectangle, Colour lineColour);

    Bounds localBounds() const override { return {}; }
    void draw(Painter& painter, const Affine& toScreen, float opacity) override;
};
