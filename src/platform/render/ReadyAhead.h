#pragma once

#include <vector>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Ref.h"

/// Has pictures that are yet to be shown rasterised in the background, at the size they will be shown at, so that the
/// frame which first shows them need not wait for them. Their objects may be inactive; this one must be seen.
class ReadyAhead final : public Visual {
public:
    std::vector<Ref<SpriteRenderer>> pictures;  // set by the scene

    Bounds localBounds() const override { return {}; }
    void draw(Painter& painter, const Affine& toScreen, float opacity) override;
};
