#pragma once

#include <string>

#include "platform/render/Colour.h"
#include "platform/scene/SceneObject.h"

class AudioPlayer;
class Ui;

/// What every scene needs before anything else: its camera and its sound. Add these first, so that they wake first.
namespace Stage {

/// The layer of what lies over every scene: the cover and the coin notice.
inline constexpr int overlayLayer = 26;

/// The main camera, as wide as the design at that scale (`Ui::gamePixelsPerUnit` or `Ui::mapPixelsPerUnit`) on every
/// screen. It sees layer 0. Returns the camera's object.
SceneObject& addCamera(SceneObject& root, float pixelsPerUnit);

/// Lets the scene appear out of a plain colour, that of the screen before it, where it would otherwise be a hard cut.
void addFadeIn(const Ui& screen, Colour from);

/// The scene's `RPlayer` with every interface sound, looping the tune "menu" or "map".
void addSound(SceneObject& root, const std::string& tune);

/// The sound of the game scene: an `RPlayer` that holds its tune back for the level-complete page, and on
/// `boardObject` ("GameManagerPanel") the `AudioPlayer` with the level tunes and every effect.
AudioPlayer& addLevelSound(SceneObject& root, SceneObject& boardObject);

}  // namespace Stage
