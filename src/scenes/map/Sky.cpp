/*
 * Hangs the sky on the camera, so that it stays in view while the road passes, and registers the
 * moving parts with MapSky. There is a day layer and a dusk layer, each with its own hills; the
 * clouds and the balloon belong to the day and come and go with it. The distances given last tell
 * MapSky where along the road the dusk lies.
 */
#include "metagame/MapSky.h"
#include "scenes/kit/Showcase.h"
#include "scenes/map/MapParts.h"

namespace {
constexpr float skyDepth = 2;
constexpr float hillsWidth = 1440;
constexpr float cloudsRound = 1700;

struct Floater {
    const char* picture;
    Vec2 at;
    float width, parallax, drift;
};
constexpr Floater floaters[] = {{"map/cloud", {-60, 740}, 260, 0.1f, 7},
                                {"map/cloud", {560, 610}, 230, 0.08f, 5},
                                {"map/cloud", {160, 1070}, 380, 0.14f, 10},
                                {"map/cloud", {-640, 1130}, 300, 0.12f, 8},
                                {"map/balloon", {-150, 690}, 110, 0.16f, -9}};

Ui addTimeOfDay(const Ui& heavens, MapSky& sky, const std::string& time) {
    const Ui layer = heavens.group(time);
    layer.picture("map/sky-" + time, {0, 710}, Ui::tallestScreen.x);
    // Two copies stand side by side and share a span of 2 * 1440 = 2880 pixels. Each is 4 pixels
    // wider than its step, so the hills overlap slightly instead of showing a seam.
    for (const float x : {0.f, hillsWidth}) {
        const Ui hills = layer.picture("map/hills-" + time, {x, 490}, hillsWidth + 4);
        sky.layers.push_back({hills, layer.units(x), layer.units(2 * hillsWidth), /*parallax=*/0.3f});
    }
    return layer;
}
}  // namespace

void addSky(MapScene& scene) {
    const Ui heavens = Ui::onMap(scene.camera).group("Sky", {}, skyDepth);
    auto& sky = heavens->add<MapSky>();

    const Ui day = addTimeOfDay(heavens, sky, "day");
    for (const auto& [picture, at, width, parallax, drift] : floaters) {
        const Ui floater = day.picture(picture, at, width);
        keepFloating(floater, 14, 1400 / width);
        sky.layers.push_back({floater, day.units(at.x), day.units(cloudsRound), parallax, day.units(drift)});
    }
    sky.day = day;
    sky.dusk = addTimeOfDay(heavens, sky, "dusk");

    // The last land lies at dusk. The first segment's middle is at x = 0.
    const float land = heavens.units(Road::segmentWidth * Road::segmentsPerLand);
    sky.roadLength = land * Road::lands;
    // The road starts half a segment left of x = 0, so it also ends half a segment short of its
    // length. With 1620-pixel segments, three to a land and four lands, dusk runs from 13770 to
    // 18630 pixels, exactly the last land.
    sky.duskTo = sky.roadLength - heavens.units(Road::segmentWidth / 2);
    sky.duskFrom = sky.duskTo - land;
    sky.twilight = heavens.units(Ui::tallestScreen.x);
}
