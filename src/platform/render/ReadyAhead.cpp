/*
 * Hands each picture's sprite to the painter, placed by its own parents and not by this object's
 * transform.
 */
#include "platform/render/ReadyAhead.h"

#include "platform/render/Painter.h"
#include "platform/render/Placement.h"

void ReadyAhead::draw(Painter& painter, const Affine& /*toScreen*/, float /*opacity*/) {
    for (const Ref<SpriteRenderer>& picture : pictures)
        if (picture)
            painter.prepare(picture->sprite, painter.worldToScreen() * Placement::of(picture->object()).toWorld);
}
