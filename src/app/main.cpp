#include "app/SceneList.h"
#include "platform/backend/Backend.h"
#include "platform/window/Window.h"

int main() {
    defineScenes();
    Backend::connectForPlay();
    return runInWindow(startSceneName, "pieces/plain_4");
}
