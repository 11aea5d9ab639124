#include "app/SceneList.h"

#include "platform/scene/Scenes.h"
#include "scenes/StartScene.h"
#include "scenes/game/GameScene.h"
#include "scenes/map/MapScene.h"
#include "scenes/menu/MenuScene.h"

void defineScenes() {
    Scenes::define(startSceneName, buildStartScene);
    Scenes::define("MainMenu", buildMenuScene);
    Scenes::define("Menu", buildMenuScene);
    Scenes::define("LevelSelection", buildMapScene);
    Scenes::define("InGame", buildGameScene);
}
