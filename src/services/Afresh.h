#pragma once

#include <functional>

class SceneObject;

/// The one list of what starts afresh, and when. The game keeps much of its state in statics, which outlast every
/// scene; each start below puts the statics that it names back to the values they held when the app began. Whatever
/// no start names, such as the chosen level, the map's flags for a won level, the wallet and the settings, is kept
/// for the whole run.
namespace Afresh {

/// The app starts: every static of the game as it began, and no connection to the account service yet. The app
/// calls it before its first scene; a sandbox calls it for each game that it runs in one process.
void run();
/// A scene is loaded: called before the scene is built.
void scene();
/// A level's board wakes: called before anything of the level is set up.
void level();

/// A scene builder that starts the scene afresh and then builds it.
std::function<void(SceneObject& root)> sceneBuiltBy(std::function<void(SceneObject& root)> build);

}  // namespace Afresh
