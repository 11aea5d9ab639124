#pragma once

#include "scenes/kit/Ui.h"

class TargetBoard;

/// What the files that build the level map share. Both `Ui`s travel with the camera, have the screen's centre as
/// their origin and are measured in design pixels.
///
/// Depths in the world, from far to near: sky 2, land and level buttons 0 to -2, the marker -4 to -10, the opening
/// clouds -11, `header` -12, the shared backdrop about -14, `pages` -16, and up to 4 nearer than
/// `pages` for what covers a page. Things wake in this order: sound, screen fitting and `board`; then whatever is under
/// `header` and `pages`; the map itself last.
struct MapScene {
    /// In `header`, for a counter of up to 400 x 130. The coins and the settings button lie to its right.
    static constexpr Vec2 livesPlace{-315, 850};
    /// In `header`, for a button of up to 220 x 240. The challenge button mirrors it on the left.
    static constexpr Vec2 wheelPlace{420, 640};

    SceneObject& root;
    /// The object that scrolls; the cameras hang under it.
    SceneObject& camera;
    TargetBoard& board;
    /// The top bar and the buttons under it, clear of the road. On a tall screen it moves up with the top edge.
    Ui header;
    /// The parent of every page and pop-up, in front of the shared backdrop.
    Ui pages;
};

void buildMapScene(SceneObject& root);
