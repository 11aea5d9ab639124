#pragma once

struct MapScene;

/// The lives counter in the map's header, and the page that it opens.
void addLives(MapScene& scene);
