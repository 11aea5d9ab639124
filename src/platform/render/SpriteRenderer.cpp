/*
 * Passes the sprite to the painter with `opacity` multiplied into the alpha of the tint, so alpha
 * 0.5 at opacity 0.5 goes out as 0.25.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/Painter.h"

void SpriteRenderer::draw(Painter& painter, const Affine& toScreen, float opacity) {
    const Affine stretched = toScreen * Affine{{sprite.size.x, 0}, {0, sprite.size.y}};
    painter.paint(
        sprite, toScreen,
        {colour.withAlpha(colour.a * opacity), additive, Painter::isAtRest(stretched, lastScale_), textureOffset});
}
