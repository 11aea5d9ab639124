#pragma once

struct GameScene;

/// The in-level powers under the board, the box that sells more of them, and the lollipop that strikes a piece.
void addPowerStrip(GameScene& scene);
