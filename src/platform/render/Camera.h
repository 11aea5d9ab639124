#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Colour.h"
#include "platform/scene/Component.h"

/// An orthographic view of the world, centred on its object. It sees every depth.
class Camera final : public Component {
public:
    /// Half the height of the view in world units.
    float orthographicSize = 5;
    /// When set, half the width of the view in world units: the height then follows from the screen's shape.
    std::optional<float> fixedHalfWidth;
    /// A camera with a higher order draws later and gets the pointer first.
    int order = 0;
    /// Bit n: it sees layer n.
    std::uint32_t layerMask = 1;
    /// Fills the view before anything is drawn.
    std::optional<Colour> background;
    /// Its part of the screen's central 9:16, from (0, 0) bottom left to (1, 1) top right. Unset: the whole screen.
    std::optional<Bounds> viewport;

    /// The camera of the object tagged "MainCamera", or null.
    static Camera* main();
    /// The enabled cameras, in drawing order.
    static std::vector<Camera*> all();

    /// Where it draws, in screen pixels.
    Bounds screenRect() const;
    float aspect() const;
    /// How much of the world it shows.
    Vec2 viewSize() const;
    Affine worldToScreen() const;
    Vec2 screenToWorld(Vec2 pixel) const { return worldToScreen().inverse().point(pixel); }

private:
    void onEnable() override;
    void onDisable() override;
};
