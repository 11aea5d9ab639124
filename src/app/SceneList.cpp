/*
 * Binds scene names to builder functions, so that a scene can later be asked for by name; MainMenu
 * and Menu are two names for the same builder.
 */
#include "app/SceneList.h"

#include "platform/scene/Scenes.h"
#include "scenes/StartScene.h"
#include "scenes/game/GameScene.h"
#include "scenes/map/MapScene.h"
#include "scenes/menu/MenuScene.h"
#include "services/Afresh.h"

void defineScenes() {
    Scenes::define(startSceneName, Afresh::sceneBuiltBy(buildStartScene));
    Scenes::define("MainMenu", Afresh::sceneBuiltBy(buildMenuScene));
    Scenes::define("Menu", Afresh::sceneBuiltBy(buildMenuScene));
    Scenes::define("LevelSelection", Afresh::sceneBuiltBy(buildMapScene));
    Scenes::define("InGame", Afresh::sceneBuiltBy(buildGameScene));
}
