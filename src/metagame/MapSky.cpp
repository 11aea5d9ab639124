/*
 * Places the layers and blends day into dusk afresh each frame from the object's x and the clock.
 */
#include "metagame/MapSky.h"

#include <algorithm>
#include <cmath>

#include "platform/GameTime.h"
#include "platform/scene/SceneObject.h"

void MapSky::update() {
    const float x = object().position().x;
    for (const Layer& layer : layers) {
        const double travelled = layer.drift * GameTime::now() - layer.parallax * x;
        // The result lies within half a period either side of 0: with a period of 20, 12 becomes
        // -8.
        layer.object->localPosition.x = static_cast<float>(std::remainder(layer.home + travelled, layer.period));
    }

    // With dusk from 40 to 60 and a road of 100, x = 155 is 5 from the nearest midnight, so 5
    // units into dusk.
    const float fromMidnight = std::abs(std::remainder(x - (duskFrom + duskTo) / 2, roadLength));
    // The road begins in daylight, although it would follow on from a dusk.
    const float intoDusk = x < duskFrom - twilight ? -twilight : (duskTo - duskFrom) / 2 - fromMidnight;
    dusk->opacity = std::clamp(intoDusk / twilight + 0.5f, 0.f, 1.f);
    // Day stays opaque beneath a half-faded dusk, so nothing behind the sky shows through.
    day->opacity = dusk->opacity < 1 ? 1 : 0;
}
