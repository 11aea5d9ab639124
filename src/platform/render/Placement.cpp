/*
 * Walks the object tree downward, combining each object's transform, depth, opacity, layer and
 * clip window with its parent's. `of` climbs the parents instead, for a single object, and does
 * not ask whether it is active. Both share the same two helpers, so they combine values alike.
 */
#include "platform/render/Placement.h"

#include "platform/render/Camera.h"
#include "platform/render/Clip.h"
#include "platform/scene/World.h"

namespace {

Placement placeUnder(const Placement& parent, SceneObject& object) {
    return {&object,
            parent.toWorld * object.shownTransform(),
            parent.depth + object.localPosition.z,
            parent.opacity * object.opacity,
            object.layer.value_or(parent.layer),
            parent.window};
}

/// What an object hands down to its children.
Placement inheritance(Placement placed) {
    // A clip narrows the window for the object's children, not for the object itself; nested clips
    // leave only their overlap.
    if (const Clip* clip = placed.object->get<Clip>(); clip && clip->isEnabled()) {
        const Bounds window = placed.toWorld.around(clip->rectangle);
        placed.window = placed.window ? placed.window->intersection(window) : window;
    }
    return placed;
}

void placeChildren(const SceneObject& parent, const Placement& inherited, std::vector<Placement>& all) {
    for (const auto& object : parent.ownedChildren()) {
        if (!object->isActiveInScene()) continue;
        const Placement placed = placeUnder(inherited, *object);
        // This passes over everything below a flat object as well.
        if (placed.toWorld.isFlat()) continue;
        all.push_back(placed);
        if (!object->ownedChildren().empty()) placeChildren(*object, inheritance(placed), all);
    }
}

}  // namespace

std::vector<Placement> Placement::ofAll() {
    std::vector<Placement> all;
    all.reserve(1024);
    placeChildren(World::sceneRoot(), {}, all);
    placeChildren(World::keptRoot(), {}, all);
    return all;
}

Placement Placement::of(SceneObject& object) {
    return placeUnder(object.parent() ? inheritance(of(*object.parent())) : Placement{}, object);
}

bool Placement::isSeenBy(const Camera& camera) const {
    // A mask of 8 shows layer 3 alone. The layer must not be negative or reach the mask's width in
    // bits.
    return (camera.layerMask >> layer & 1) != 0;
}

Bounds Placement::screenWindow(const Camera& camera) const {
    return window ? camera.screenRect().intersection(camera.worldToScreen().around(*window)) : camera.screenRect();
}
