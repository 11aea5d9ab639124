/*
 * Sets a texture offset from the game clock every frame, so the speed does not depend on the frame
 * rate.
 */
#include "services/ArrowPanelAnimation.h"

#include "platform/GameTime.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

void ArrowPanelAnimation::update() {
    const auto renderers = object().getAll<SpriteRenderer>();
    // Also keeps front() below from being called on an empty list.
    if (indexValue < 0 || indexValue >= std::ssize(renderers)) return;

    const bool reversed = front ? backward : ToLeft;
    offset = static_cast<float>(GameTime::now()) * (reversed ? -AnimationSpeed : AnimationSpeed);
    const Vec2 first = renderers.front()->textureOffset;
    renderers[indexValue]->textureOffset = front ? Vec2{first.x, offset} : Vec2{offset, first.y};
}
