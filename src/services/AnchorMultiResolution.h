#pragma once

#include "platform/scene/Component.h"

/// Pins its object to a corner, the middle of an edge or the centre of a camera's view.
class AnchorMultiResolution final : public Component {
public:
    enum class ScreenAnchor {
        TopLeft,
        TopCenter,
        TopRight,
        CenterLeft,
        Center,
        CenterRight,
        BottomLeft,
        BottomCenter,
        BottomRight
    };

    /// The camera's object; that of the main camera unless set.
    Ref<SceneObject> mainCamera;
    ScreenAnchor anchor = ScreenAnchor::Center;
    /// In screen pixels: inward from an edge, right or up from a middle.
    float pixelInsetX = 0, pixelInsetY = 0;
    /// A further offset in world units.
    float xTransform = 0, yTransform = 0;

    void setAnchor();

private:
    void start() override { setAnchor(); }
    void onScreenResized() override { setAnchor(); }
};
