/*
 * Holds the window's size and that of the part the game fills; `fitInto` changes both and the
 * other functions read them.
 */
#include "platform/render/Screen.h"

#include <algorithm>

#include "platform/render/Offscreen.h"
#include "platform/scene/World.h"

namespace {

constexpr int aspectWidth = 9, shortestAspectHeight = 16, tallestAspectHeight = 21;

glm::ivec2 windowPixels{Screen::referenceWidth, Screen::referenceHeight};
glm::ivec2 screenPixels = windowPixels;

}  // namespace

int Screen::width() {
    return screenPixels.x;
}
int Screen::height() {
    return screenPixels.y;
}
Vec2 Screen::size() {
    return screenPixels;
}
Vec2 Screen::windowSize() {
    return windowPixels;
}
Vec2 Screen::corner() {
    return (windowPixels - screenPixels) / 2;
}

void Screen::fitInto(int windowWidth, int windowHeight) {
    windowPixels = {std::max(windowWidth, aspectWidth), std::max(windowHeight, shortestAspectHeight)};
    // A window of 1920 by 1080 gives 607 by 1080, and one of 900 by 2400 gives 900 by 2100.
    const glm::ivec2 fitted{std::min(windowPixels.x, windowPixels.y * aspectWidth / shortestAspectHeight),
                            std::min(windowPixels.y, windowPixels.x * tallestAspectHeight / aspectWidth)};
    // The new size is stored before the announcement, so listeners already read it. A change that
    // only widens the bars announces nothing.
    if (std::exchange(screenPixels, fitted) != fitted) World::announceResize();
}

bool Screen::capture(const std::string& path) {
    Offscreen canvas;
    canvas.drawStill();
    return canvas.savePng(path);
}
