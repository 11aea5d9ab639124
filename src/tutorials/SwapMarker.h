#pragma once

#include "platform/scene/Component.h"

class SpriteRenderer;

/// On the tutorial's frame. While that is up, it fits an outline around the two cells to swap and keeps a hand on the
/// arrow, which by itself is only the faint spot that the finger touches.
class SwapMarker final : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> outline;  ///< A child, so that it turns with the frame.
    Ref<SceneObject> hand;     ///< Its pivot is its fingertip.
    Ref<SpriteRenderer> touchSpot;

private:
    void onEnable() override;
    void update() override;
    void onDisable() override;
};
