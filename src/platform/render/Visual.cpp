/*
 * Carries local bounds into the world; the component must already be attached.
 */
#include "platform/render/Visual.h"

#include "platform/scene/SceneObject.h"

Bounds Visual::bounds() const {
    return object().localToWorld().around(localBounds());
}
