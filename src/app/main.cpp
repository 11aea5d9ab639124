#include "app/SceneList.h"
#include "platform/window/Window.h"

int main() {
    defineScenes();
    return runInWindow(startSceneName);
}
