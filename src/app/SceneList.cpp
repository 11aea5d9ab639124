#include "app/SceneList.h"

#include "platform/scene/Scenes.h"

void defineScenes() {}
