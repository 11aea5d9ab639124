/*
 * Runs the start-up steps in order, with the scene names defined before the window opens one.
 */
#include "app/SceneList.h"
#include "platform/backend/Backend.h"
#include "platform/window/Window.h"
#include "services/Afresh.h"

int main() {
    Afresh::run();
    defineScenes();
    Backend::connectForPlay();
    return runInWindow(startSceneName, "pieces/plain_4");
}
