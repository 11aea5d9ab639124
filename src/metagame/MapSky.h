#pragma once

#include <vector>

#include "platform/scene/Component.h"

/// The sky behind the map, on an object that travels with the camera. Its layers slide past more slowly than the land,
/// which gives the map its depth, and dusk falls over one stretch of the road.
class MapSky final : public Component {
public:
    /// Something that leaves on one side and comes back on the other.
    struct Layer {
        Ref<SceneObject> object;
        /// Its x before the map has scrolled, and the distance after which it comes round again.
        float home, period;
        /// Its share of the land's movement.
        float parallax;
        /// In units a second.
        float drift = 0;
    };

    // Set by the scene.
    std::vector<Layer> layers;
    Ref<SceneObject> day, dusk;
    /// Dusk lies between these two x, and again every `roadLength`; it takes `twilight` units to fall.
    float duskFrom = 0, duskTo = 0, roadLength = 1, twilight = 1;

private:
    void update() override;
};
