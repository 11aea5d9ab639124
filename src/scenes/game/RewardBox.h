#pragma once

struct GameScene;

/// The gold box of a won challenge. It belongs to the level-complete page, which must be there already.
void addRewardBox(GameScene& scene);
