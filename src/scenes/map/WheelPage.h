#pragma once

struct MapScene;

/// The spin wheel's page and the map button that opens it.
void addWheel(MapScene& scene);
