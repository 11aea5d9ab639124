#pragma once

#include "platform/render/Sprite.h"
#include "platform/render/Visual.h"

/// Shows one sprite, tinted by `colour`.
class SpriteRenderer final : public Visual {
public:
    explicit SpriteRenderer(const Sprite& shown = {}, Colour tint = {}) : sprite(shown) { colour = tint; }

    Sprite sprite;
    /// Adds its light to what lies behind, for glows.
    bool additive = false;
    /// Scrolls the picture within its rectangle, wrapping round; 1 is its whole width or height.
    Vec2 textureOffset{0};

    Bounds localBounds() const override { return sprite.bounds(); }
    void draw(Painter& painter, const Affine& toScreen, float opacity) override;

private:
    Vec2 lastScale_{0};
};
