#pragma once

struct GameScene;

/// What a tap on a locked power of the strip brings up.
void addPowerLockPopup(GameScene& scene);
