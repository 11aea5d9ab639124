/*
 * Changes the picture only if there is both a renderer and a sprite.
 */
#include "services/HoverEffect.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

void HoverEffect::show(const Sprite& sprite) {
    auto* renderer = object().get<SpriteRenderer>();
    if (renderer && sprite) renderer->sprite = sprite;
}
