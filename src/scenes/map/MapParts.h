#pragma once

#include "scenes/map/MapScene.h"

/// The measures of the road, in design pixels.
namespace Road {
inline constexpr float segmentWidth = 1620;
inline constexpr int segmentsPerLand = 3;
inline constexpr int lands = 4;
}  // namespace Road

/// In the order of the slots.
inline constexpr const char* boosterPictures[] = {"boosters/colour_cake", "boosters/row", "boosters/column"};

void addSky(MapScene& scene);
/// The lands with their level buttons, and the marker. The map wakes last, so this is added last.
void addRoad(MapScene& scene);
Ui addMarker(MapScene& scene);
void addOpeningClouds(MapScene& scene);

void addHeader(MapScene& scene);
void addTargetBoard(MapScene& scene);
void addBoosterPanel(MapScene& scene);
void addChallenges(MapScene& scene);
void addSettings(MapScene& scene);
void addPowerNotice(MapScene& scene);
void addSmallPopups(MapScene& scene);
